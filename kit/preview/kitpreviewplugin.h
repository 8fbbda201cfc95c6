#pragma once

#include "kit/preview/kitpreviewer.h"

// The kit preview for routewise-cli, loaded only for a preview or a check.
class KitPreviewPlugin final : public QObject, public KitPreviewer {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RoutewiseKitPreviewer_iid)
    Q_INTERFACES(KitPreviewer)

public:
    QCoreApplication* makeApplication(int& argc, char** argv) override;
    PreviewRun preview(const QString& kitDir, const QString& outDir, bool dark,
                       const PreviewProgress& progress) override;
    QList<PreviewMisfit> misfits(const QString& kitDir) override;
};
