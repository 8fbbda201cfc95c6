/*
 * Shows help topics in a window that folds to its title bar. dockAbove folds it and remembers the
 * main window; entering the title, or pressing Enter or Space on it, unfolds it through
 * Panel1MouseEnter, and btnOKClick folds it again. Folding is nothing but a change of size:
 * resizeEvent tells from the height whether the view and the button bar are shown. Moving the
 * pointer away does not fold it.
 */
#include "messages/tfrmhelpdeskinfo.h"

#include "messages/companionchrome.h"
#include "messages/helptopic.h"
#include "messages/helpview.h"
#include "widgets/pressableaccessible.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>

namespace {
constexpr int kBottomHeight = 41;
}

TfrmHelpDeskInfo::TfrmHelpDeskInfo(AppContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context) {
    MakeCompanionWindow(this, "frmHelpDeskInfo", QSize(kFoldedWidth, 480));
    Panel1 =
        MakeCompanionTitle(this, "Panel1", "Label1", QStringLiteral("  Help Desk Info"), &Label1);
    Label1->setGeometry(0, 0, kFoldedWidth, kTitleHeight);
    Label1->setCursor(Qt::PointingHandCursor);
    Panel1->setCursor(Qt::PointingHandCursor);
    // Both are watched because the label covers part of the panel, and the pointer may enter
    // either one first.
    Panel1->installEventFilter(this);
    Label1->installEventFilter(this);
    // The title opens the window from the keyboard and for readers too, not only on hover.
    Label1->setFocusPolicy(Qt::StrongFocus);
    exposeAsButton(Label1);
    // Trimmed because the caption begins with two blanks that only indent it on screen.
    Label1->setAccessibleName(Label1->text().trimmed());

    helpDeskInfo = MakeHelpView("helpDeskInfo", this);
    helpDeskInfo->setAccessibleName(Label1->text().trimmed());
    panelBottom = new QWidget(this);
    panelBottom->setObjectName(QStringLiteral("panelBottom"));
    btnOK = new QPushButton(QStringLiteral("OK"), panelBottom);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->resize(75, 25);
    btnOK->setCursor(Qt::PointingHandCursor);
    connect(btnOK, &QPushButton::clicked, this, &TfrmHelpDeskInfo::btnOKClick);
}

void TfrmHelpDeskInfo::dockAbove(QWidget* mainWindow) {
    // Until this is set, Panel1MouseEnter does nothing. The guarded pointer turns null again if
    // the main window is destroyed.
    m_mainWindow = mainWindow;
    const QRect main = mainWindow->frameGeometry();
    setGeometry(main.left(), main.top() - kTitleHeight, kFoldedWidth, kTitleHeight);
}

void TfrmHelpDeskInfo::showHelpTopic(int number, const QString& helpFile) {
    OpenHelpPage(helpDeskInfo, ReadHelpTopic(number, helpFile, m_context));
}

// Opens downward over the main window, keeping its top-left corner.
void TfrmHelpDeskInfo::Panel1MouseEnter() {
    if (m_mainWindow == nullptr)
        return;
    const QRect main = m_mainWindow->frameGeometry();
    // The window's top lies kTitleHeight above the main window, so the extra height brings both
    // bottoms level: a main window of 800 by 600 gives 800 by 630.
    resize(main.width(), main.height() + kTitleHeight);
    raise();
}

void TfrmHelpDeskInfo::btnOKClick() {
    // Only the size changes, so the title bar stays where it is docked.
    resize(kFoldedWidth, kTitleHeight);
}

bool TfrmHelpDeskInfo::eventFilter(QObject* watched, QEvent* event) {
    // Unfolds without consuming the event, so the widget still gets its Enter; the keys below are
    // consumed.
    if (event->type() == QEvent::Enter && (watched == Panel1 || watched == Label1))
        Panel1MouseEnter();
    if (event->type() == QEvent::KeyPress && watched == Label1) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            Panel1MouseEnter();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmHelpDeskInfo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Panel1->setGeometry(0, 0, width(), kTitleHeight);
    // Folded, the height is 30; the view and the bar appear only above 30 + 41 = 71, where the
    // view has at least one row.
    const bool open = height() > kTitleHeight + kBottomHeight;
    helpDeskInfo->setVisible(open);
    panelBottom->setVisible(open);
    if (!open)
        return;
    helpDeskInfo->setGeometry(1, kTitleHeight, width() - 2,
                              height() - kTitleHeight - kBottomHeight);
    // Keeps clear of the frame: at height 630 the view takes rows 30 to 588 and the bar 589 to
    // 628, which leaves row 629 for the frame line.
    panelBottom->setGeometry(1, height() - kBottomHeight, width() - 2, kBottomHeight - 1);
    btnOK->move(panelBottom->width() - btnOK->width() - 8, 8);
}

void TfrmHelpDeskInfo::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(kCompanionLine);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (panelBottom->isVisible())
        painter.drawLine(1, height() - kBottomHeight, width() - 2, height() - kBottomHeight);
}
