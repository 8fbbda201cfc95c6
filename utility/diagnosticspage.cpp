#include "utility/diagnosticspage.h"

#include "config/appcontext.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "platform/pinger.h"
#include "router/routeraddress.h"
#include "utility/busyscope.h"
#include "utility/diagnosticexample.h"
#include "utility/pagestyle.h"
#include "utility/routerlogonfields.h"
#include "utility/utilitypanel.h"
#include "widgets/diagnostictestlist.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int kListTop = 42;
constexpr int kRowHeight = 44;
// Between a two-line result and the next line's title.
constexpr int kResultGap = 3;
constexpr int kPageWidth = 560;
constexpr int kExplanationLeft = 500;

} // namespace

DiagnosticsPage::DiagnosticsPage(UtilityPanel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel) {
    setObjectName(QStringLiteral("utilDiagnosticTest"));
    buildControls();
    buildLines();
}

void DiagnosticsPage::buildControls() {
    QLabel* heading = makePageHeading(QStringLiteral("Diagnostics"), this);
    heading->setGeometry(20, 12, 200, 24);
    btnRunDiagnostics =
        makePageButton(QStringLiteral("Run Diagnostics"), "btnRunDiagnostics", this);
    btnRunDiagnostics->setGeometry(kPageWidth - 140, 10, 120, 27);
    m_panel.watchHelp(btnRunDiagnostics, 42);
    btnPassedResults =
        makePageButton(QStringLiteral("View result example"), "btnPassedResults", this);
    btnPassedResults->setGeometry(kPageWidth - 280, 10, 132, 27);
    btnPassedResults->hide();
    m_panel.watchHelp(btnPassedResults, 59);
    connect(btnRunDiagnostics, &QPushButton::clicked, this,
            &DiagnosticsPage::btnRunDiagnosticsClick);
    connect(btnPassedResults, &QPushButton::clicked, this, &DiagnosticsPage::btnPassedResultsClick);
}

QToolButton* DiagnosticsPage::makeExplanationButton(int line, const char* objectName,
                                                    void (DiagnosticsPage::*handler)()) {
    auto* button = makeNamed<QToolButton>(objectName, this);
    button->setText(QStringLiteral("?"));
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(kExplanationLeft, kListTop + (line - 1) * kRowHeight + 4, 24, 24);
    button->hide();
    connect(button, &QToolButton::clicked, this, handler);
    return button;
}

void DiagnosticsPage::buildLines() {
    runTestList = new DiagnosticTestList(this);
    runTestList->setRowHeight(kRowHeight);
    runTestList->setGeometry(0, kListTop, kPageWidth, kRowHeight * kDiagnosticLineCount);
    runTestList->setLines(diagnosticLineTexts(true));
    QFont small = font();
    small.setPointSizeF(7.5);
    // The result sits right under its title, so that two lines of it end clear of the next.
    const int labelTop = runTestList->fontMetrics().height();
    const int labelHeight = kRowHeight - labelTop - kResultGap;
    for (int i = 0; i < kDiagnosticLineCount; ++i) {
        const int top = kListTop + i * kRowHeight;
        auto* label = new QLabel(kNotTestedLabel, this);
        label->setObjectName(QStringLiteral("labTest%1").arg(i + 1));
        // Results carry the router's values: markup in them is text, never rendered.
        label->setTextFormat(Qt::PlainText);
        label->setFont(small);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(DiagnosticTestList::kTextOffset, top + labelTop,
                           kExplanationLeft - DiagnosticTestList::kTextOffset - 4, labelHeight);
        labTest[static_cast<std::size_t>(i)] = label;
        auto* area = new QWidget(this);
        area->setObjectName(QStringLiteral("hoverArea%1").arg(i + 1));
        area->setGeometry(0, top, kExplanationLeft - 4, kRowHeight);
        area->hide();
        m_panel.watchHelp(area, 52 + i);
        hoverArea[static_cast<std::size_t>(i)] = area;
    }
    sb1 = makeExplanationButton(1, "sb1", &DiagnosticsPage::sb1Click);
    sb3 = makeExplanationButton(3, "sb3", &DiagnosticsPage::sb3Click);
    sb4 = makeExplanationButton(4, "sb4", &DiagnosticsPage::sb4Click);
    sb5 = makeExplanationButton(5, "sb5", &DiagnosticsPage::sb5Click);
    sb6 = makeExplanationButton(6, "sb6", &DiagnosticsPage::sb6Click);
}

// The explanation buttons beside the lines: each shows the message of its line's failure.
void DiagnosticsPage::sb1Click() {
    m_panel.context.presenter->showAppMessage(AppMessage::RouterNotReachable);
}

void DiagnosticsPage::sb3Click() {
    m_panel.context.presenter->showAppMessage(AppMessage::LineNotSynchronised);
}

void DiagnosticsPage::sb4Click() {
    m_panel.context.presenter->showAppMessage(AppMessage::PppLinkNotUp);
}

void DiagnosticsPage::sb5Click() {
    m_panel.context.presenter->showAppMessage(AppMessage::PanelInternetNotReachableFromRouter);
}

void DiagnosticsPage::sb6Click() {
    m_panel.context.presenter->showAppMessage(AppMessage::InternetNotReachableFromPc);
}

void DiagnosticsPage::showHelpDeskControls(const DiagnosticsSettings& settings) {
    for (QToolButton* button : {sb1, sb3, sb4, sb5, sb6})
        button->show();
    for (int i = 0; i < kDiagnosticLineCount; ++i)
        hoverArea[static_cast<std::size_t>(i)]->setVisible(i < 6 || settings.voipEnabled);
    btnPassedResults->show();
}

void DiagnosticsPage::enterPage() {
    const DiagnosticsSettings settings = readDiagnosticsSettings(m_panel.context.setupIni);
    if (m_panel.context.HelpDeskMode) {
        if (m_panel.showHelpDeskTopic)
            m_panel.showHelpDeskTopic(43);
        showHelpDeskControls(settings);
    }
    runTestList->setLines(diagnosticLineTexts(settings.showVoipLine));
    for (QLabel* label : labTest)
        label->setText(kNotTestedLabel);
    labTest.back()->setVisible(settings.showVoipLine);
}

// A label breaks its lines at CR LF or at a lone CR; a label shows a lone CR as nothing.
void DiagnosticsPage::showLine(int line, const DiagnosticLine& entry) {
    runTestList->setLineState(line - 1, static_cast<int>(entry.state));
    QString text = entry.label;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    labTest[static_cast<std::size_t>(line - 1)]->setText(text);
}

void DiagnosticsPage::bringToFront() {
    window()->raise();
    window()->activateWindow();
}

void DiagnosticsPage::btnRunDiagnosticsClick() {
    if (m_running)
        return;
    m_running = true;
    runDiagnostics();
    m_running = false;
}

DiagnosticsHooks DiagnosticsPage::pageHooks() {
    return {
        .lineChanged = [this](int line, const DiagnosticLine& entry) { showLine(line, entry); },
        .showMessage = [this](int message) { m_panel.context.presenter->showAppMessage(message); },
        .bringToFront = [this] { bringToFront(); }};
}

// The logon dialog's address and password; without the dialog, the kit's address.
void DiagnosticsPage::runDiagnostics() {
    const DiagnosticsSettings settings = readDiagnosticsSettings(m_panel.context.setupIni);
    Pinger pinger;
    DiagnosticsRun run(m_panel.session, pinger, *m_panel.context.progress,
                       *m_panel.RouterLogonResult, m_panel.records);
    run.setHooks(pageHooks());
    if (m_panel.context.HelpDeskMode) {
        run.reset(settings);
        return;
    }
    const RouterLogonFields* logon = m_panel.logonFields;
    const RouterAddress address =
        parseRouterAddress(logon != nullptr ? logon->routerAddress() : m_panel.context.RouterIP);
    const QString password = logon != nullptr ? logon->routerPassword() : QString();
    BusyScope busy(m_panel, {btnRunDiagnostics, m_panel.btnClose});
    m_outcome = run.run(settings, address, password);
}

void DiagnosticsPage::btnPassedResultsClick() {
    const DiagnosticsSettings settings = readDiagnosticsSettings(m_panel.context.setupIni);
    const auto labels = diagnosticExampleLabels(settings.firstTestHost);
    const int lines = settings.voipEnabled ? kDiagnosticLineCount : kDiagnosticLineCount - 1;
    for (int line = 1; line <= lines; ++line)
        showLine(line, {TestRowState::Passed, labels[static_cast<std::size_t>(line - 1)]});
}
