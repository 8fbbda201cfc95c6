#pragma once

#include "app/pictures/kitmediaprobes.h"

// The kit check's picture reader: the programs' own, loaded only for a check.
class PictureCheckPlugin final : public QObject, public PictureProbe {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RoutewisePictureProbe_iid)
    Q_INTERFACES(PictureProbe)

public:
    QString pictureProblem(const QString& path) override;
};
