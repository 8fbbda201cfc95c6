#include "wizard/tfrmwizzard.h"

#include "config/appcontext.h"
#include "messages/escapekey.h"
#include "messages/helpcontext.h"
#include "messages/helphover.h"
#include "messages/helptopic.h"
#include "messages/kitpalette.h"
#include "messages/readerroles.h"
#include "messages/roundedtooltips.h"
#include "messages/tfrmapplicationhints.h"
#include "messages/tfrmhelpdeskinfo.h"
#include "pc/browserstartpage.h"
#include "router/routersession.h"
#include "wizard/diagnosticstestpage.h"
#include "wizard/emailsetuppage.h"
#include "wizard/hardwareinstallationpage.h"
#include "wizard/installationdiagrampage.h"
#include "wizard/linedpanel.h"
#include "wizard/lineverificationpage.h"
#include "wizard/managementsecuritypage.h"
#include "wizard/networkconnectionsetuppage.h"
#include "wizard/packagecontentpage.h"
#include "wizard/pageorder.h"
#include "wizard/pagetable.h"
#include "wizard/routerconfigurationpage.h"
#include "wizard/steplistaccessible.h"
#include "wizard/testispsettingspage.h"
#include "wizard/videoplayback.h"
#include "wizard/videowatchpage.h"
#include "wizard/voipsetuppage.h"
#include "wizard/welcomepage.h"
#include "wizard/wizardpagenames.h"
#include "wizard/wizardpictures.h"

#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

namespace {

constexpr int kStepLabelLeft = 34;
// The first step's label at 25, the others 24 apart from 48 on.
constexpr int kFirstStepLabelTop = 25;
constexpr int kStepLabelSpacing = 24;

int stepLabelTop(int step) {
    return step == 0 ? kFirstStepLabelTop : kStepLabelSpacing * (step + 1);
}
constexpr int kMarkerSize = 24;
constexpr int kMarkerLeft = 4;
constexpr int kTooltipWidth = 150;
const QString kVersionText = QStringLiteral("Version : 3.7a ");

// Every button of the window points with a hand, those of pages built later too.
void pointWithAHand(const QWidget* area) {
    for (QPushButton* button : area->findChildren<QPushButton*>())
        button->setCursor(Qt::PointingHandCursor);
}

QFont tahoma(int points, bool bold = false) {
    QFont font(QStringLiteral("Tahoma"), points);
    font.setBold(bold);
    return font;
}

} // namespace

TfrmWizzard::TfrmWizzard(AppContext& context, RouterSession& session,
                         TTestResults& routerLogonResult, NetworkCardTable& networkCardTable,
                         TfrmApplicationHints* hints, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , imagesTesting32X32(kTestPictureSlots)
    , m_context(context)
    , m_session(session)
    , m_routerLogonResult(routerLogonResult)
    , m_networkCardTable(networkCardTable)
    , m_hints(hints) {
    setObjectName(QStringLiteral("frmWizzard"));
    exposeAsFrame(this);
    setFixedSize(kClientWidth, kClientHeight);
    setAutoFillBackground(true);
    UseKitPalette(this);
    setFont(tahoma(8));
    if (m_hints == nullptr && m_context.HelpDeskMode) {
        m_ownHints = std::make_unique<TfrmApplicationHints>(m_context);
        m_hints = m_ownHints.get();
    }
    m_hover = new HelpHover(m_context, m_hints, WizardHelpFile(), this);
    navigation = WizardNavigation(static_cast<int>(wizardPageTable().size()));
    buildTitleBar();
    buildBottomBar();
    buildStepList();
    buildNotebook();
    // The bottom bar is made first but is read after the step list and page above it.
    panelBottom->raise();
    new RoundedToolTips(this, kTooltipWidth);
    FormCreate();
}

TfrmWizzard::~TfrmWizzard() {
    if (qApp != nullptr)
        qApp->removeEventFilter(this);
}

void TfrmWizzard::FormCreate() {
    qApp->installEventFilter(this);
    state.clearStepFlags();
    setBrowserStartPage = [](const QString& address) { return writeBrowserStartPage(address); };
    programEnd = [](int code) { QCoreApplication::exit(code); };
    pointWithAHand(this);
}

void TfrmWizzard::buildTitleBar() {
    panelTitel = new LinedPanel(LinedPanel::Edge::Bottom, this);
    panelTitel->setObjectName(QStringLiteral("panelTitel"));
    panelTitel->setGeometry(0, 0, kClientWidth, kTitleHeight);
    labInstallTitel = new QLabel(QStringLiteral("Installation Steps"), panelTitel);
    labInstallTitel->setObjectName(QStringLiteral("labInstallTitel"));
    labInstallTitel->setFont(tahoma(12, true));
    labInstallTitel->setGeometry(12, 0, 178, kTitleHeight - 1);
    labTitel = new QLabel(panelTitel);
    labTitel->setObjectName(QStringLiteral("labTitel"));
    labTitel->setFont(tahoma(12, true));
    labTitel->setGeometry(193, 0, kClientWidth - 193 - 8, kTitleHeight - 1);
}

void TfrmWizzard::buildBottomBar() {
    panelBottom = new LinedPanel(LinedPanel::Edge::Top, this);
    panelBottom->setObjectName(QStringLiteral("panelBottom"));
    panelBottom->setGeometry(0, kClientHeight - kBottomHeight, kClientWidth, kBottomHeight);
    labVersion = new QLabel(panelBottom);
    labVersion->setObjectName(QStringLiteral("labVersion"));
    labVersion->setEnabled(false);
    labVersion->setGeometry(12, 1, 460, kBottomHeight - 1);
    const int top = (kBottomHeight - 25) / 2;
    auto makeButton = [this, top](const QString& text, const char* name, int left, int help) {
        auto* button = new QPushButton(text, panelBottom);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(left, top, 75, 25);
        watchHelp(button, help);
        return button;
    };
    btnPrevious = makeButton(QStringLiteral("Previous"), "btnPrevious", 477, 1);
    btnNext = makeButton(QStringLiteral("Next"), "btnNext", 558, 2);
    btnCancel = makeButton(QStringLiteral("Cancel"), "btnCancel", 639, 3);
    watchNextKeys(btnNext);
    connect(btnNext, &QPushButton::clicked, this, &TfrmWizzard::btnNextClick);
    connect(btnPrevious, &QPushButton::clicked, this, &TfrmWizzard::btnPreviousClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmWizzard::btnCancelClick);
    // Escape is Cancel while Cancel asks the quit question; the last page's "Skip" finishes the
    // installation, which no stray key should start.
    leaveOnEscape(this, [this] {
        if (btnCancel->text() == QStringLiteral("Cancel") && btnCancel->isVisible() &&
            btnCancel->isEnabled())
            btnCancel->click();
    });
}

void TfrmWizzard::buildStepList() {
    panelLeft = new QWidget(this);
    panelLeft->setObjectName(QStringLiteral("panelLeft"));
    exposeAsStepList(panelLeft);
    panelLeft->setGeometry(0, kTitleHeight, kLeftWidth,
                           kClientHeight - kTitleHeight - kBottomHeight);
    labSide = QList<QLabel*>(pageCount(), nullptr);
    imageDone = QList<QLabel*>(pageCount(), nullptr);
    for (int n = WizardNavigation::kFirstStep; n < pageCount(); ++n) {
        auto* label = new QLabel(panelLeft);
        label->setObjectName(QStringLiteral("labSide%1").arg(n));
        label->setGeometry(kStepLabelLeft, stepLabelTop(n - WizardNavigation::kFirstStep),
                           kLeftWidth - kStepLabelLeft, 16);
        label->hide();
        exposeAsStep(label);
        labSide[n] = label;
        auto* tick = new QLabel(panelLeft);
        tick->setObjectName(QStringLiteral("imageDone%1").arg(n));
        tick->setGeometry(kMarkerLeft, 0, 28, 29);
        tick->setScaledContents(true);
        tick->hide();
        // The step list reads which steps are done.
        keepFromReaders(tick);
        imageDone[n] = tick;
    }
    imageIndecate = new QLabel(panelLeft);
    imageIndecate->setObjectName(QStringLiteral("imageIndecate"));
    imageIndecate->setGeometry(kMarkerLeft, 0, kMarkerSize, kMarkerSize);
    imageIndecate->setScaledContents(true);
    imageIndecate->hide();
    keepFromReaders(imageIndecate);
    sideShape = new QWidget(panelLeft);
    sideShape->setObjectName(QStringLiteral("sideShape"));
    sideShape->setGeometry(panelLeft->rect());
    sideShape->hide();
    watchHelp(sideShape, 5);
}

void TfrmWizzard::buildNotebook() {
    wizzardBook = new QStackedWidget(this);
    wizzardBook->setObjectName(QStringLiteral("wizzardBook"));
    wizzardBook->setGeometry(kLeftWidth, kTitleHeight, WizardPage::kWidth, WizardPage::kHeight);
    for (const PageRow& row : wizardPageTable()) {
        if (row.firstScreen)
            wizzardBook->addWidget(makePage(row));
    }
    videoWatchPage = static_cast<VideoWatchPage*>(builtPage(WizardPages::VideoWatch));
    welcomePage = static_cast<WelcomePage*>(builtPage(WizardPages::Welcome));
    // As designed, the welcome page is the current one until the run opens another, so that
    // opening the video page before the show runs its entry actions.
    {
        const QSignalBlocker blocker(wizzardBook);
        wizzardBook->setCurrentWidget(welcomePage);
    }
    videoPlayback = videoWatchPage->playback;
    connect(wizzardBook, &QStackedWidget::currentChanged, this,
            &TfrmWizzard::wizzardBookPageChanged);
}

// The host applies what a page states of its buttons the moment it is stated.
WizardPage* TfrmWizzard::makePage(const PageRow& row) {
    WizardPage* made = row.make(*this, row, wizzardBook);
    connect(made, &WizardPage::completeChanged, this, [this, made] { applyComplete(made); });
    connect(made, &WizardPage::buttonWished, this, &TfrmWizzard::applyWish);
    return made;
}

QPushButton* TfrmWizzard::button(WizardButton which) const {
    switch (which) {
    case WizardButton::Previous:
        return btnPrevious;
    case WizardButton::Next:
        return btnNext;
    case WizardButton::Cancel:
        return btnCancel;
    }
    return btnCancel;
}

void TfrmWizzard::applyWish(WizardButton which, const ButtonWish& change) {
    QPushButton* shown = button(which);
    if (change.caption)
        shown->setText(*change.caption);
    if (change.helpNumber)
        setHelpContext(shown, *change.helpNumber);
    if (change.shown)
        shown->setVisible(*change.shown);
    if (change.enabled)
        shown->setEnabled(*change.enabled);
}

void TfrmWizzard::applyComplete(const WizardPage* page) {
    btnNext->setEnabled(page->isComplete());
}

// In the designed order behind the first two; the show's order is then applied to them too.
void TfrmWizzard::buildLaterPages() {
    if (m_laterPagesBuilt)
        return;
    m_laterPagesBuilt = true;
    {
        const QSignalBlocker blocker(wizzardBook);
        for (const PageRow& row : wizardPageTable()) {
            if (row.firstScreen)
                continue;
            WizardPage* made = makePage(row);
            wizzardBook->addWidget(made);
            pointWithAHand(made);
        }
    }
    showTestPictures();
    if (m_pageOrderDue)
        assemblePageOrder();
    for (const std::function<void()>& work : std::exchange(m_laterPagesWork, {}))
        work();
}

void TfrmWizzard::onLaterPages(std::function<void()> work) {
    if (m_laterPagesBuilt) {
        work();
        return;
    }
    m_laterPagesWork.append(std::move(work));
}

// The pictures go to the test lists when their pages are built.
void TfrmWizzard::showTestPictures() {
    if (!m_laterPagesBuilt)
        return;
    diagnosticsTestPage()->showTestPictures(imagesTesting32X32);
    testIspSettingsPage()->showTestPictures(imagesTesting32X32);
}

PackageContentPage* TfrmWizzard::packageContentPage() {
    return static_cast<PackageContentPage*>(page(WizardPages::PackageContent));
}

HardwareInstallationPage* TfrmWizzard::hardwareInstallationPage() {
    return static_cast<HardwareInstallationPage*>(page(WizardPages::HardwareInstallation));
}

InstallationDiagramPage* TfrmWizzard::installationDiagramPage() {
    return static_cast<InstallationDiagramPage*>(page(WizardPages::InstallationDiagram));
}

NetworkConnectionSetupPage* TfrmWizzard::networkConnectionSetupPage() {
    return static_cast<NetworkConnectionSetupPage*>(page(WizardPages::NetworkConnectionSetup));
}

DiagnosticsTestPage* TfrmWizzard::diagnosticsTestPage() {
    return static_cast<DiagnosticsTestPage*>(page(WizardPages::DiagnosticsTest));
}

RouterConfigurationPage* TfrmWizzard::routerConfigurationPage() {
    return static_cast<RouterConfigurationPage*>(page(WizardPages::RouterConfiguration));
}

VoipSetupPage* TfrmWizzard::voipSetupPage() {
    return static_cast<VoipSetupPage*>(page(WizardPages::VoipSetup));
}

TestIspSettingsPage* TfrmWizzard::testIspSettingsPage() {
    return static_cast<TestIspSettingsPage*>(page(WizardPages::TestIspSettings));
}

LineVerificationPage* TfrmWizzard::lineVerificationPage() {
    return static_cast<LineVerificationPage*>(page(WizardPages::LineVerification));
}

EmailSetupPage* TfrmWizzard::emailSetupPage() {
    return static_cast<EmailSetupPage*>(page(WizardPages::EmailSetup));
}

ManagementSecurityPage* TfrmWizzard::managementSecurityPage() {
    return static_cast<ManagementSecurityPage*>(page(WizardPages::ManagementSecurity));
}

void TfrmWizzard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window given back by the window manager (restored after a minimize) is the same
    // window: only a show by the program sets it up.
    if (event->spontaneous())
        return;
    if (!m_centred) {
        m_centred = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    FormShow();
}

void TfrmWizzard::FormShow() {
    state.PackagePageBuilt = false;
    state.HardwarePageBuilt = false;
    const QString main = QStringLiteral("MAIN");
    labVersion->setText(kVersionText +
                        m_context.setupIni.readString(main, QStringLiteral("Copyright")));
    showMainBackground();
    const QPixmap marker = WizardPicture(m_context, main, QStringLiteral("iamgeCurrentStep"));
    if (!marker.isNull())
        imageIndecate->setPixmap(marker);
    assemblePageOrder();
    openPage(WizardPages::Welcome);
}

// The notebook takes the assembled order without running any page's entry actions. Before the
// later pages are built only the step list takes it; they take it as they are built.
void TfrmWizzard::assemblePageOrder() {
    const WizardPageOrder order = AssemblePageOrder(m_context.setupIni);
    const QSignalBlocker blocker(wizzardBook);
    m_pageOrderDue = !m_laterPagesBuilt;
    QWidget* current = wizzardBook->currentWidget();
    QList<QWidget*> pages;
    for (const QString& name : order.pages) {
        if (QWidget* each = builtPage(name))
            pages.append(each);
    }
    for (QWidget* each : pages)
        wizzardBook->removeWidget(each);
    for (QWidget* each : pages)
        wizzardBook->addWidget(each);
    if (current != nullptr)
        wizzardBook->setCurrentWidget(current);
    for (int step = 0; step < order.stepCount(); ++step) {
        QLabel* label = labSide[WizardNavigation::kFirstStep + step];
        label->setText(order.titles.at(step));
        label->show();
    }
}

void TfrmWizzard::wizzardBookPageChanged(int index) {
    auto* current = qobject_cast<WizardPage*>(wizzardBook->widget(index));
    if (current == nullptr)
        return;
    leaveWelcomeLook(current);
    current->enterPage();
}

// Whichever page a kit has first after the welcome page leaves the welcome look behind.
void TfrmWizzard::leaveWelcomeLook(const WizardPage* current) {
    const QString name = current->name();
    if (panelLeft->isHidden() && name != WizardPages::Welcome && name != WizardPages::VideoWatch)
        showStepLayout();
}

void TfrmWizzard::showPageWithoutEntering(const QString& name) {
    WizardPage* shown = page(name);
    if (shown == nullptr)
        return;
    {
        const QSignalBlocker blocker(wizzardBook);
        wizzardBook->setCurrentWidget(shown);
    }
    leaveWelcomeLook(shown);
}

void TfrmWizzard::openPage(const QString& name) {
    openPage(pageIndex(name));
}

void TfrmWizzard::openPage(int index) {
    if (index >= wizzardBook->count())
        buildLaterPages();
    if (index < 0 || index >= wizzardBook->count())
        return;
    wizzardBook->setCurrentIndex(index);
}

int TfrmWizzard::pageIndex(const QString& name) {
    return wizzardBook->indexOf(page(name));
}

int TfrmWizzard::currentIndex() const {
    return wizzardBook->currentIndex();
}

QString TfrmWizzard::currentPageName() const {
    const QWidget* current = wizzardBook->currentWidget();
    return current != nullptr ? current->objectName() : QString();
}

WizardPage* TfrmWizzard::page(const QString& name) {
    const PageRow* row = findPageRow(name);
    if (row == nullptr || !row->firstScreen)
        buildLaterPages();
    return builtPage(name);
}

WizardPage* TfrmWizzard::builtPage(const QString& name) const {
    return wizzardBook->findChild<WizardPage*>(name, Qt::FindDirectChildrenOnly);
}

void TfrmWizzard::setBackground(const QPixmap& picture) {
    m_mainBackgroundDue = false;
    m_background = picture;
    update();
}

// Read when it is first painted: the welcome page, first on the screen, covers it with its own.
void TfrmWizzard::showMainBackground() {
    m_mainBackgroundDue = true;
    update();
}

QString TfrmWizzard::title() const {
    return labTitel->text();
}

void TfrmWizzard::setTitle(const QString& text) {
    labTitel->setText(text);
}

void TfrmWizzard::showWelcomeLayout(const QPixmap& background) {
    panelTitel->hide();
    panelLeft->hide();
    if (!background.isNull())
        setBackground(background);
    panelBottom->update();
}

void TfrmWizzard::showStepLayout() {
    if (m_context.HelpDeskMode)
        sideShape->show();
    showMainBackground();
    imageIndecate->show();
    btnPrevious->show();
    panelLeft->show();
    panelTitel->show();
}

void TfrmWizzard::readMainBackground() {
    m_mainBackgroundDue = false;
    const QPixmap picture =
        WizardPicture(m_context, QStringLiteral("MAIN"), QStringLiteral("MainBackGround"));
    if (!picture.isNull())
        m_background = picture;
}

void TfrmWizzard::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (m_mainBackgroundDue)
        readMainBackground();
    if (m_background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
}

void TfrmWizzard::watchHelp(QWidget* control, int helpNumber) {
    setHelpContext(control, helpNumber);
    if (m_context.HelpDeskMode)
        m_hover->watch(control);
}

void TfrmWizzard::componentMouseEnter(QWidget* control) {
    m_hover->componentMouseEnter(control);
}

void TfrmWizzard::componentMouseLeave(QWidget* control) {
    m_hover->componentMouseLeave(control);
}

void TfrmWizzard::showHelpTopic(int topic) {
    if (m_context.HelpDeskMode && m_helpDeskInfo)
        m_helpDeskInfo->showHelpTopic(topic, WizardHelpFile());
}

void TfrmWizzard::endProgram(int code) {
    m_exitCode = code;
    close();
}

void TfrmWizzard::closeEvent(QCloseEvent* event) {
    if (m_busy > 0) {
        event->ignore();
        m_closePending = true;
        m_leaving = true;
        // The step under way ends at once, and sends nothing more.
        m_session.abandon();
        return;
    }
    QWidget::closeEvent(event);
    FormClose();
}

void TfrmWizzard::endOperation() {
    if (--m_busy > 0 || !m_closePending)
        return;
    m_closePending = false;
    QTimer::singleShot(0, this, &QWidget::close);
}

void TfrmWizzard::FormClose() {
    if (m_closed)
        return;
    m_closed = true;
    m_session.close();
    if (m_helpDeskInfo)
        m_helpDeskInfo->close();
    if (m_hints)
        m_hints->hide();
    programEnd(m_exitCode);
}
