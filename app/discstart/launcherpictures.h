#pragma once

#include <QList>
#include <QPixmap>
#include <QString>

// The launcher's 32 x 32 picture list. Slot N - 1 holds the picture of entry N; a slot whose
// file is missing stays empty, so the other entries keep their own pictures.
class TLauncherPictureList {
public:
    static constexpr int kSize = 32;

    void clear() { m_slots.clear(); }
    // Loads the picture into `slot` when `path` names a readable picture file.
    void load(int slot, const QString& path);
    // An empty picture for an empty or unknown slot.
    QPixmap picture(int slot) const;
    int count() const { return static_cast<int>(m_slots.size()); }

private:
    QList<QPixmap> m_slots;
};
