/*
 * Shows help topics in a narrow window that docks beside the main one. The constructor creates the
 * title and the help view, resizeEvent places them, and paintEvent draws the lines in the margin
 * they leave free. Both hint methods read a topic with the context and open it in the same view,
 * so the latest call decides what is shown.
 */
#include "messages/tfrmapplicationhints.h"

#include "messages/companionchrome.h"
#include "messages/helptopic.h"
#include "messages/helpview.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QTextBrowser>

namespace {
constexpr int kTitleHeight = 41;
}

TfrmApplicationHints::TfrmApplicationHints(AppContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context) {
    MakeCompanionWindow(this, "frmApplicationHints", QSize(190, 456));
    panelTitle = MakeCompanionTitle(this, "panelTitle", "labCaption",
                                    QStringLiteral("Program Hints"), &labCaption);
    labCaption->move(8, 11);
    sideHint = MakeHelpView("sideHint", this);
    // Must follow MakeCompanionTitle, which fills in labCaption.
    sideHint->setAccessibleName(labCaption->text());
}

void TfrmApplicationHints::ShowDefaultHint() {
    OpenHelpPage(sideHint, ReadHelpTopic(0, WizardHelpFile(), m_context));
}

void TfrmApplicationHints::showControlHint(int helpNumber, const QString& helpFile) {
    OpenHelpPage(sideHint, ReadHelpTopic(helpNumber, helpFile, m_context));
}

void TfrmApplicationHints::dockBeside(const QWidget* mainWindow) {
    const QRect main = mainWindow->frameGeometry();
    // QRect::right() is the last column inside: a frame at 100 that is 600 wide gives 699, so the
    // window starts at 700.
    setGeometry(main.right() + 1, main.top(), width(), main.height());
}

// Every close request is refused; the window lives as long as the program.
void TfrmApplicationHints::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void TfrmApplicationHints::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    panelTitle->setGeometry(0, 0, width() - 1, kTitleHeight);
    // One column and one row stay uncovered for the lines drawn in paintEvent. At 190 by 456 the
    // view is 189 by 414.
    sideHint->setGeometry(0, kTitleHeight, width() - 1, height() - kTitleHeight - 1);
}

void TfrmApplicationHints::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(kCompanionLine);
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}
