#include "kit/preview/shotmisfits.h"

#include "kit/preview/kitplaces.h"
#include "widgets/controlfit.h"

#include <QHash>
#include <QWidget>

namespace {

// The catalogue element behind each text of the message dialog; the body is what makes the
// dialog grow. Empty for the dialog's own texts (its buttons).
QString messageElement(const ControlMisfit& misfit) {
    if (misfit.kind == ControlMisfit::Kind::Window)
        return QStringLiteral("MessageBody");
    static const QHash<QString, QString> elements = {
        {QStringLiteral("labCaption"), QStringLiteral("MessageHeading")},
        {QStringLiteral("labTitel"), QStringLiteral("MessageDescription")},
        {QStringLiteral("labInfo"), QStringLiteral("MessageBody")},
    };
    return elements.value(misfit.control->objectName());
}

QString shortened(const QString& text) {
    const QString line = QString(text).simplified();
    return line.size() > 60 ? line.left(57) + QStringLiteral("...") : line;
}

QString sizeText(QSize size) {
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

QString misfitText(const ControlMisfit& misfit) {
    switch (misfit.kind) {
    case ControlMisfit::Kind::Text:
        return QStringLiteral("\"%1\" is cut off by %2 px in its place of %3")
            .arg(shortened(misfit.text))
            .arg(misfit.overflow)
            .arg(sizeText(misfit.place));
    case ControlMisfit::Kind::Scrolled:
        return QStringLiteral("the text runs %1 px past its window's view of %2")
            .arg(misfit.overflow)
            .arg(sizeText(misfit.place));
    case ControlMisfit::Kind::Window:
        return QStringLiteral("the window is %1 px larger than the screen of %2")
            .arg(misfit.overflow)
            .arg(sizeText(misfit.place));
    }
    return {};
}

// "[WELCOME_PAGE]" as a section name.
QString sectionOf(const QString& source) {
    return QString(source).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
}

} // namespace

// The kit entry a misfit of `shot` shows; empty for the program's own texts, which are no
// kit's to mend, and for a scrolled view other than a help topic (the PC report scrolls).
QString ShotMisfits::kitPlace(const PreviewShot& shot, const ControlMisfit& misfit) const {
    if (shot.file == QLatin1String("temop.xml")) {
        const QString element = messageElement(misfit);
        return element.isEmpty() ? QString() : shot.source + QLatin1Char(' ') + element;
    }
    if (shot.file.endsWith(QLatin1String(".xml")))
        return misfit.kind == ControlMisfit::Kind::Text ? QString() : shot.source;
    if (shot.file != QLatin1String("setup.ini") || misfit.kind == ControlMisfit::Kind::Scrolled)
        return {};
    if (misfit.kind == ControlMisfit::Kind::Window)
        return shot.source;
    return m_places.placeOfText(misfit.text, sectionOf(shot.source));
}

void ShotMisfits::add(const PreviewShot& shot, const QWidget* window) {
    const QString place = shot.window + QStringLiteral(", ") + shot.page;
    for (const ControlMisfit& misfit : controlMisfits(window)) {
        const QString where = kitPlace(shot, misfit);
        // One control shows the same entry on many pages (the step list): told once.
        const QString control =
            misfit.control->objectName().isEmpty() ? misfit.text : misfit.control->objectName();
        if (!where.isEmpty())
            addOnce(control, {shot.file, where, place, misfitText(misfit), misfit.overflow});
    }
    for (const ShownPicture& shown : shownPictures(window)) {
        const KitPlaces::Picture* picture = m_places.pictureOf(shown.picture);
        if (picture == nullptr)
            continue;
        const QSize size = picture->size;
        const int over =
            qMax(size.width() - shown.place.width(), size.height() - shown.place.height());
        if (over > 1)
            addOnce({}, {picture->file, picture->where, place,
                         QStringLiteral("the picture of %1 pixels is larger than its place of %2")
                             .arg(sizeText(size), sizeText(shown.place)),
                         over});
    }
}

void ShotMisfits::addOnce(const QString& control, const PreviewMisfit& misfit) {
    const QString key = misfit.file + u'\n' + misfit.where + u'\n' + control;
    if (m_told.contains(key))
        return;
    m_told.insert(key);
    m_misfits.append(misfit);
}
