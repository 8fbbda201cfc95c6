/*
 * Shows a message as a frameless modal dialog and returns the button that answered it.
 * ShowAppMessage runs the whole path: the constructor builds all panels and buttons, setMessage
 * fills in the texts and picks the buttons, and showing the dialog makes FormShow measure the
 * texts, size the window and centre it. resizeEvent then places the panels. A click passes through
 * buttonClick, which either stores the answer and ends the dialog or opens the What's this message
 * on top. m_shown carries the chosen buttons, in display order, between these steps.
 */
#include "messages/tfrmmessage.h"

#include "messages/kitpalette.h"
#include "messages/messagepictures.h"
#include "messages/readerroles.h"
#include "messages/windowparent.h"
#include "widgets/mirroredplaces.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

const QColor kSkyBlue(0xA6, 0xCA, 0xF0);
const QColor kLine(0x7F, 0x9D, 0xC2);
const QColor kFrame(0x4E, 0x6F, 0x99);

QFont formFont(int pointSize, bool bold) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

// A bar filled in one colour with a line along one edge. Painted rather than styled: a style
// sheet would hand the bar's labels and buttons the desktop's colours instead of the dialog's.
class BandPanel final : public QWidget {
public:
    BandPanel(QWidget* parent, const QColor& fill, Qt::Edge lineEdge)
        : QWidget(parent)
        , m_fill(fill)
        , m_lineEdge(lineEdge) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), m_fill);
        painter.setPen(kLine);
        // Any edge other than the top one puts the line on the last row.
        const int y = m_lineEdge == Qt::TopEdge ? 0 : height() - 1;
        painter.drawLine(0, y, width() - 1, y);
    }

private:
    QColor m_fill;
    Qt::Edge m_lineEdge;
};

QWidget* makePanel(QWidget* parent, const char* name) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    return panel;
}

QWidget* makeBand(QWidget* parent, const char* name, const QColor& fill, Qt::Edge lineEdge) {
    auto* panel = new BandPanel(parent, fill, lineEdge);
    panel->setObjectName(QLatin1String(name));
    return panel;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    // Message text is shown literally, even where it contains something that looks like markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The record's lines end with CR LF; a label wants plain line feeds and no empty last line.
QString displayText(const QString& text) {
    // "a\r\nb\r\n" becomes "a\nb". Only one trailing line feed is cut, so a deliberate blank line
    // at the end survives.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    return shown;
}

// A label sized to its text; a line wider than `maximumWidth` wraps instead.
void sizeToText(QLabel* label, int maximumWidth) {
    // Wrapping is switched off first so that sizeHint() gives the longest line's full width, also
    // when an earlier call had turned it on.
    label->setWordWrap(false);
    QSize size = label->sizeHint();
    if (size.width() > maximumWidth) {
        label->setWordWrap(true);
        // With the width fixed at the maximum, the height follows from the wrapped lines.
        size = QSize(maximumWidth, label->heightForWidth(maximumWidth));
    }
    label->resize(size);
}

// What's this never closes the dialog, so it has no answer.
MessageAnswer answerOf(TUserMessageButton button) {
    switch (button) {
    case TUserMessageButton::mbtnNo:
        return MessageAnswer::No;
    case TUserMessageButton::mbtnYes:
        return MessageAnswer::Yes;
    case TUserMessageButton::mbtnRetry:
        return MessageAnswer::Retry;
    case TUserMessageButton::mbtnCancel:
        return MessageAnswer::Cancel;
    case TUserMessageButton::mbtnOK:
    // Listed only to complete the switch; buttonClick handles this button before it asks for an
    // answer.
    case TUserMessageButton::mbtnWhatsThis:
        break;
    }
    return MessageAnswer::Ok;
}

} // namespace

TfrmMessage::TfrmMessage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmMessage"));
    setFont(formFont(8, false));
    setAutoFillBackground(true);
    UseKitPalette(this);
    buildCaption();
    buildTitle();
    labInfo = makeLabel(this, "labInfo", formFont(8, false));
    labInfo->move(kLabelLeft, kInfoTop);
    buildBottom();
    // A starting size only; FormShow replaces it with one that fits the message.
    resize(kDesignWidth, 321);
}

void TfrmMessage::buildCaption() {
    panelCaption = makeBand(this, "panelCaption", Qt::white, Qt::BottomEdge);
    labCaption = makeLabel(panelCaption, "labCaption", formFont(10, true));
    labCaption->move(9, 10);
}

void TfrmMessage::buildTitle() {
    panelTop = makePanel(this, "panelTop");
    imageMessageType = new QLabel(panelTop);
    imageMessageType->setObjectName(QStringLiteral("imageMessageType"));
    imageMessageType->setGeometry(12, 6, 32, 32);
    // The heading and title say what the message is about.
    keepFromReaders(imageMessageType);
    labTitel = makeLabel(panelTop, "labTitel", formFont(10, true));
    labTitel->move(kLabelLeft, 6);
}

void TfrmMessage::buildBottom() {
    panelbottom = makeBand(this, "panelbottom", kSkyBlue, Qt::TopEdge);
    // Design order, which is also the order of the focus chain.
    addButtonPanel("panelOK", "btnOK", QStringLiteral("OK"), TUserMessageButton::mbtnOK);
    addButtonPanel("panelNo", "btnNo", QStringLiteral("No"), TUserMessageButton::mbtnNo);
    addButtonPanel("panelYes", "btnYes", QStringLiteral("Yes"), TUserMessageButton::mbtnYes);
    addButtonPanel("panelCancel", "btnCancel", QStringLiteral("Cancel"),
                   TUserMessageButton::mbtnCancel);
    addButtonPanel("panrlRetry", "btnRetry", QStringLiteral("Retry"),
                   TUserMessageButton::mbtnRetry);
    addButtonPanel("panelWhatsThis", "btnWhatsThis", QStringLiteral("What's this"),
                   TUserMessageButton::mbtnWhatsThis);
}

void TfrmMessage::addButtonPanel(const char* panelName, const char* buttonName,
                                 const QString& caption, TUserMessageButton value) {
    ButtonPanel entry;
    entry.value = value;
    entry.panel = makePanel(panelbottom, panelName);
    // One row less than the bar, because layoutButtons puts the panel at y = 1, below the bar's
    // line.
    entry.panel->resize(kButtonPanelWidth, kBottomHeight - 1);
    entry.button = new QPushButton(caption, entry.panel);
    entry.button->setObjectName(QLatin1String(buttonName));
    entry.button->setGeometry(5, 8, 75, 25);
    // Buttons in a QDialog are auto-default from the start. It is switched off here and on again
    // in setMessage for the shown ones, so that Enter cannot press a hidden button.
    entry.button->setAutoDefault(false);
    entry.button->setCursor(Qt::PointingHandCursor);
    entry.panel->hide();
    // Captures the value and not `entry`, which is a local that ends with this method.
    connect(entry.button, &QPushButton::clicked, this, [this, value] { buttonClick(value); });
    m_panels.append(entry);
}

void TfrmMessage::setMessage(const TUserMessages& message) {
    // The copy is needed after this call: FormShow reads the wrap width, showEvent the button set,
    // and What's this derives its own message from it.
    m_message = message;
    labCaption->setText(message.heading);
    // The window has no title bar of its own; readers name it by its heading.
    setAccessibleName(message.heading);
    labCaption->adjustSize();
    labTitel->setText(message.description);
    labInfo->setText(displayText(message.body));
    // Must be set before the loop and layoutButtons(), which both work from it.
    m_shown = shownButtons(message.buttons);
    for (const ButtonPanel& entry : std::as_const(m_panels)) {
        const bool shown = m_shown.contains(entry.value);
        entry.panel->setVisible(shown);
        entry.button->setAutoDefault(shown);
    }
    m_pictureIndex = MessagePictureIndex(message.messageType);
    // Rendered for the dialog's pixel ratio: at 1.5 the picture has 48 pixels a side and still
    // takes 32 on the form.
    imageMessageType->setPixmap(MessagePicture(m_pictureIndex, devicePixelRatioF()));
    // Called directly because a new button set alone does not cause a resize event.
    layoutButtons();
}

// The order of each list is the order on screen from left to right, independent of the order in
// which the panels were created.
QList<TUserMessageButton> TfrmMessage::shownButtons(TUserMessageButtons set) const {
    using B = TUserMessageButton;
    switch (set) {
    case MessageButtonSet::OK:
        return {B::mbtnOK};
    case MessageButtonSet::OKCancel:
        return {B::mbtnOK, B::mbtnCancel};
    case MessageButtonSet::YesNo:
        return {B::mbtnYes, B::mbtnNo};
    case MessageButtonSet::YesNoWhatsThis:
        return {B::mbtnYes, B::mbtnNo, B::mbtnWhatsThis};
    default:
        // A set the dialog does not lay out still gets a way to close.
        return {B::mbtnOK};
    }
}

QList<QPushButton*> TfrmMessage::visibleButtons() const {
    QList<QPushButton*> buttons;
    // The outer loop runs over m_shown, so the result follows the set: Yes comes before No
    // although No was created first.
    for (TUserMessageButton value : m_shown) {
        for (const ButtonPanel& entry : m_panels) {
            if (entry.value == value)
                buttons.append(entry.button);
        }
    }
    return buttons;
}

// The shown panels keep to the right edge of the bar, in the set's left-to-right order.
void TfrmMessage::layoutButtons() {
    const QList<QPushButton*> buttons = visibleButtons();
    const int barWidth = panelbottom->width();
    // Starts as many panel widths from the right edge as there are buttons, so the last panel ends
    // exactly at the edge.
    int left = barWidth - static_cast<int>(buttons.size()) * kButtonPanelWidth;
    for (QPushButton* button : buttons) {
        button->parentWidget()->move(left, 1);
        left += kButtonPanelWidth;
    }
}

void TfrmMessage::FormShow() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The widest a text may be with the dialog still fitting the screen's available width.
    const int widest = screen.width() - kLabelLeft - kRightMargin;
    sizeToText(labTitel, widest);
    // A wrap width of zero or less means the message sets no limit of its own. A positive one can
    // narrow the body but never widen it beyond the screen.
    const int bodyWidest =
        m_message.bodyWrapWidth > 0 ? qMin(widest, m_message.bodyWrapWidth) : widest;
    sizeToText(labInfo, bodyWidest);
    // Needs the label's final height, so it comes after sizeToText, where wrapping may have added
    // lines.
    const int height = kTopHeight + kBottomHeight + labInfo->height() + kInfoTop;
    // The wider of title and body decides the width, each with its own left offset and the same
    // right margin.
    int width = labTitel->width() < labInfo->width()
                    ? labInfo->width() + PlacedGeometry(labInfo).x() + kRightMargin
                    : labTitel->width() + kLabelLeft + kRightMargin;
    // Never narrower than its buttons.
    width = qMax(width, static_cast<int>(m_shown.size()) * kButtonPanelWidth + 10);
    resize(width, height);
    // Relies on the resize just before. With the screen's centre at (959, 519) and a dialog of 400
    // by 200, whose own centre is (199, 99), the corner goes to (760, 420).
    move(screen.center() - rect().center());
}

void TfrmMessage::showEvent(QShowEvent* event) {
    // Runs on each show, so the size and place always fit the message set last.
    FormShow();
    QDialog::showEvent(event);
    // Here OK takes the focus explicitly; for the other sets Qt's own choice stands.
    if (m_message.buttons == MessageButtonSet::OKCancel)
        findChild<QPushButton*>(QStringLiteral("btnOK"))->setFocus();
}

void TfrmMessage::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // One pixel on each side stays free for the frame drawn in paintEvent.
    const int inner = width() - 2;
    panelCaption->setGeometry(1, 1, inner, kCaptionHeight - 1);
    panelTop->setGeometry(1, kCaptionHeight, inner, kTopHeight);
    panelbottom->setGeometry(1, height() - kBottomHeight - 1, inner, kBottomHeight);
    // The buttons hang on the bar's right edge, which has just moved with its width.
    layoutButtons();
}

void TfrmMessage::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    // A strip 90 pixels high that ends one row above the bottom edge. The frame is drawn
    // afterwards so that it stays on top.
    PaintMessageDecoration(painter, QRectF(1, height() - 91, width() - 2, 90));
    painter.setPen(kFrame);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TfrmMessage::closeEvent(QCloseEvent* event) {
    // A close request is refused until buttonClick has recorded an answer.
    if (m_closing)
        event->accept();
    else
        event->ignore();
}

void TfrmMessage::buttonClick(TUserMessageButton value) {
    if (value == TUserMessageButton::mbtnWhatsThis) {
        btnWhatsThisClick();
        return;
    }
    m_buttonResult = answerOf(value);
    // Set before done(), so that a close event arriving while the dialog ends is accepted.
    m_closing = true;
    done(static_cast<int>(m_buttonResult));
}

void TfrmMessage::btnWhatsThisClick() {
    // Runs a second dialog with this one as its parent; this one stays open and still waits for
    // its answer when that returns.
    ShowAppMessage(WhatsThisView(m_message), this);
}

MessageAnswer ShowAppMessage(const TUserMessages& message, QWidget* parent) {
    TfrmMessage form(parent);
    // Must come before exec(), since showing the dialog measures the labels filled in here.
    form.setMessage(message);
    StayWithOpenWindow(&form);
    form.exec();
    return form.buttonResult();
}
