#include "app/discstart/launcherpictures.h"

#include "app/pictures/picturefile.h"

#include <QFileInfo>
#include <QImage>

void TLauncherPictureList::load(int slot, const QString& path) {
    if (slot < 0)
        return;
    if (m_slots.size() <= slot)
        m_slots.resize(slot + 1);
    if (!QFileInfo(path).isFile())
        return;
    QImage image = readPictureImage(path, QSize(kSize, kSize));
    if (image.isNull())
        return;
    if (image.size() != QSize(kSize, kSize))
        image = image.scaled(kSize, kSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_slots[slot] = QPixmap::fromImage(image);
}

QPixmap TLauncherPictureList::picture(int slot) const {
    return slot >= 0 && slot < m_slots.size() ? m_slots.at(slot) : QPixmap();
}
