#pragma once

#include "kit/preview/kitpreviewer.h"

#include <QList>
#include <QSet>

class KitPlaces;
struct ControlMisfit;
class QWidget;

// Gathers what does not fit in each drawn window, naming the kit entry it comes from; an entry
// that one control shows in many windows (a step of the step list) is told once.
class ShotMisfits {
public:
    explicit ShotMisfits(const KitPlaces& places)
        : m_places(places) {}

    void add(const PreviewShot& shot, const QWidget* window);
    const QList<PreviewMisfit>& misfits() const { return m_misfits; }

private:
    QString kitPlace(const PreviewShot& shot, const ControlMisfit& misfit) const;
    void addOnce(const QString& control, const PreviewMisfit& misfit);

    const KitPlaces& m_places;
    QList<PreviewMisfit> m_misfits;
    QSet<QString> m_told;
};
