/*
 * Shows the support strip beside the ping area and runs one test at a time, from the button or the
 * Return key. Both ways lead to btnStartPingTestClick, which makes a fresh Pinger, opens it
 * through m_openHandle and lets RunPingTest write into the result box through addResultLine. The
 * test runs inside the click handler, so each line has to be painted at once. When no handle could
 * be opened, the exit code goes to m_endProgram after the test's objects are gone. The handle
 * opener, the support form and the end of the program are replaceable functions.
 */
#include "utility/pingtestpage.h"

#include "config/appcontext.h"
#include "feedback/mainusercommunication.h"
#include "messages/readingorder.h"
#include "platform/pinger.h"
#include "utility/busyscope.h"
#include "utility/pagestyle.h"
#include "utility/pingreport.h"
#include "utility/utilitypanel.h"
#include "widgets/wrappingbutton.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kStripWidth = 140;

QLabel* makeCaption(const QString& text, QWidget* parent) {
    auto* caption = new QLabel(text, parent);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    return caption;
}

} // namespace

PingTestPage::PingTestPage(UtilityPanel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel) {
    setObjectName(QStringLiteral("utilInternet_Pint_Test"));
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(12, 16, 14, 12);
    columns->setSpacing(14);
    columns->addWidget(buildSupportStrip());
    columns->addWidget(buildPingArea(), 1);
    readInLayoutOrder(columns);
    // This function and the next are defaults that a caller may replace; m_endProgram stays empty
    // until setEndProgram is called.
    m_openHandle = [](Pinger& pinger) { return pinger.open(); };
    m_openSupportForm = [this] {
        // The form is a local object, so it is gone once ShowUserCommunication returns. window()
        // is asked at the click and gives the top-level window of that moment.
        TfrmMainUserCommunication form(m_panel.context, QStringLiteral("/HELPDESK"), window());
        form.ShowUserCommunication();
    };
}

QWidget* PingTestPage::buildSupportStrip() {
    auto* strip = makeNamed<QWidget>("panelSupport", this);
    auto* column = new QVBoxLayout(strip);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    btnRequestSupport = makeNamed<WrappingButton>(
        "btnRequestSupport", QStringLiteral("Technical Support  / General Feedback"), kStripWidth,
        strip);
    btnCustomerFeedback = makeNamed<WrappingButton>(
        "btnCustomerFeedback", QStringLiteral("Customer Feedback"), kStripWidth, strip);
    // Hidden, yet connected below to the same handler as btnRequestSupport.
    btnCustomerFeedback->hide();
    const AppContext& context = m_panel.context;
    labKalvorSupportLine = makeNote(context.TavlinHelpLine, strip);
    labKalvorSupportLine->setObjectName(QStringLiteral("labKalvorSupportLine"));
    labRouterSupportLine = makeNote(context.RouterHelpLine1, strip);
    labRouterSupportLine->setObjectName(QStringLiteral("labRouterSupportLine"));
    column->addWidget(btnRequestSupport);
    column->addWidget(btnCustomerFeedback);
    column->addSpacing(14);
    column->addWidget(makeCaption(QStringLiteral("Kalvor Support Line"), strip));
    column->addWidget(labKalvorSupportLine);
    column->addSpacing(8);
    column->addWidget(makeCaption(QStringLiteral("Router Support Line"), strip));
    column->addWidget(labRouterSupportLine);
    column->addStretch(1);
    for (QPushButton* button : {btnRequestSupport, btnCustomerFeedback})
        connect(button, &QPushButton::clicked, this, &PingTestPage::btnRequestSupportClick);
    strip->setFixedWidth(kStripWidth);
    return strip;
}

QWidget* PingTestPage::buildPingArea() {
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    editPingAddress = makeNamed<QLineEdit>("editPingAddress", area);
    editPingAddress->installEventFilter(this);
    btnStartPingTest = makePageButton(QStringLiteral("Start Ping Test"), "btnStartPingTest", area);
    auto* addressRow = new QHBoxLayout;
    addressRow->addWidget(editPingAddress, 1);
    addressRow->addWidget(btnStartPingTest);
    memoResults = makeNamed<QPlainTextEdit>("memoResults", area);
    memoResults->setReadOnly(true);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(7.5);
    memoResults->setFont(fixed);
    memoResults->setLineWrapMode(QPlainTextEdit::NoWrap);
    QLabel* addressCaption = makeCaption(QStringLiteral("Ping Address"), area);
    addressCaption->setBuddy(editPingAddress);
    column->addWidget(addressCaption);
    column->addLayout(addressRow);
    column->addSpacing(4);
    QLabel* resultsCaption = makeCaption(QStringLiteral("Results"), area);
    resultsCaption->setBuddy(memoResults);
    column->addWidget(resultsCaption);
    column->addWidget(memoResults, 1);
    connect(btnStartPingTest, &QPushButton::clicked, this, &PingTestPage::btnStartPingTestClick);
    return area;
}

void PingTestPage::enterPage() {
    // The window calls this each time it turns to the page, so neither the address nor the results
    // of an earlier visit remain.
    memoResults->clear();
    editPingAddress->clear();
}

// The test blocks without processing window messages; each line is drawn as it comes.
void PingTestPage::addResultLine(const QString& line) {
    memoResults->appendPlainText(line);
    // update() would only queue the painting until the test is over; repaint() draws before it
    // returns.
    memoResults->viewport()->repaint();
}

void PingTestPage::btnStartPingTestClick() {
    // The Return key calls this directly, without the button, so a flag guards against a second
    // start.
    if (m_pinging)
        return;
    m_pinging = true;
    PingTestOutcome outcome = PingTestOutcome::Done;
    {
        // The inner block destroys `pinger` and `busy` before m_endProgram is called below: the
        // window puts a close off while m_panel.busy is above 0.
        BusyScope busy(m_panel, {btnStartPingTest});
        memoResults->clear();
        Pinger pinger;
        // The result is not used, since RunPingTest asks isOpen() itself. m_openHandle must hold a
        // function; calling an empty one throws.
        m_openHandle(pinger);
        outcome = RunPingTest(pinger, *m_panel.context.pacer, editPingAddress->text(),
                              QDateTime::currentDateTime(),
                              [this](const QString& line) { addResultLine(line); });
    }
    m_pinging = false;
    if (outcome == PingTestOutcome::NoIcmpHandle && m_endProgram)
        m_endProgram(kNoIcmpHandleExitCode);
}

bool PingTestPage::editPingAddressKeyPress(const QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // The key counts as handled even while a test is running, when the call returns at once.
    btnStartPingTestClick();
    return true;
}

bool PingTestPage::eventFilter(QObject* watched, QEvent* event) {
    // True stops the key here, so the line edit does not see it; other keys go on to the field.
    if (watched == editPingAddress && event->type() == QEvent::KeyPress)
        return editPingAddressKeyPress(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

void PingTestPage::btnRequestSupportClick() {
    if (m_openSupportForm)
        m_openSupportForm();
}
