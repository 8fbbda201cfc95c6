#include "app/discstart/menupagebuilder.h"

#include "app/discstart/launcherpictures.h"
#include "app/discstart/menuentry.h"
#include "config/setupini.h"
#include "widgets/picturebutton.h"

#include <QEvent>
#include <QToolTip>
#include <QWidget>

namespace {

constexpr int kLeft = 30;
constexpr int kRightMargin = 12;
constexpr int kFirstTop = 3;
constexpr int kSpacing = 4;
constexpr int kPictureGap = 10;
constexpr int kVerticalPadding = 4;
constexpr int kHintGap = 12;

// Hints are plain operator text; as rich text they wrap inside the narrow hint window.
QString hintMarkup(const QString& hint) {
    if (hint.isEmpty())
        return {};
    return QStringLiteral("<p>") + hint.toHtmlEscaped() + QStringLiteral("</p>");
}

// An entry's hint shows beside the page's captions, level with its entry, not under the
// pointer, where it would cover the next entry's caption.
class HintBesideCaptions final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* entry = qobject_cast<PictureButton*>(watched);
        if (event->type() != QEvent::ToolTip || !entry || entry->toolTip().isEmpty())
            return false;
        int captionsEnd = entry->captionEnd();
        for (const PictureButton* other : entry->parentWidget()->findChildren<PictureButton*>())
            captionsEnd = qMax(captionsEnd, other->x() + other->captionEnd() - entry->x());
        QToolTip::showText(entry->mapToGlobal(QPoint(captionsEnd + kHintGap, 0)), entry->toolTip(),
                           entry, entry->rect());
        return true;
    }
};

PictureButton* addEntryLabel(QWidget* panel, const TMenuEntry& entry, int top) {
    auto* label = new PictureButton(panel, entry.number);
    label->setObjectName(QStringLiteral("MenuItem") + QString::number(entry.number));
    label->setToolTip(hintMarkup(entry.hint));
    label->installEventFilter(new HintBesideCaptions(label));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setCaptionIndent(TLauncherPictureList::kSize + kPictureGap);
    label->setCaption(entry.caption);
    const int height = qMax(TLauncherPictureList::kSize, label->fontMetrics().height());
    label->setGeometry(kLeft, top, panel->width() - kLeft - kRightMargin,
                       height + kVerticalPadding);
    label->show();
    return label;
}

} // namespace

QList<PictureButton*> BuildMenuPage(QWidget* panel, const SetupIni& file, const QString& imagesDir,
                                    TLauncherPictureList& pictures,
                                    const std::function<bool(const TMenuEntry&)>& shownHere) {
    // The page is built from the file as it is now, read once for all its entries.
    const SetupIni ini = file.heldNow();
    QList<PictureButton*> labels;
    const int count = ReadMenuCount(ini);
    pictures.clear();
    int top = kFirstTop;
    for (int number = 1; number <= count; ++number) {
        const TMenuEntry entry = ReadMenuEntry(ini, number);
        const int slot = number - 1;
        pictures.load(slot, imagesDir + entry.image);
        if (!shownHere(entry))
            continue;
        PictureButton* label = addEntryLabel(panel, entry, top);
        label->setPicture(pictures.picture(slot));
        top += label->height() + kSpacing;
        labels.append(label);
    }
    return labels;
}
