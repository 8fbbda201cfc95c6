/*
 * Runs the utility window: a menu page and seven further pages in one stack, with a bottom button
 * that goes back or closes. A menu item's tag is the stack index of its page, and the stack's
 * change signal leads to that page's enterPage(). Activating the window can start the diagnostics
 * without a click, and the panel's busy count holds back both that and a close. Closing passes
 * through m_closeState once, runs the closing steps and hands m_exitCode to m_programEnd. With
 * pagesLater, buildPages must be called before a page is opened or showMenuPictures is used.
 */
#include "utility/tfrmmain.h"

#include "app/pictures/picturefile.h"
#include "config/appcontext.h"
#include "messages/escapekey.h"
#include "messages/helpcontext.h"
#include "messages/helptopic.h"
#include "messages/kitpalette.h"
#include "messages/readerroles.h"
#include "messages/roundedtooltips.h"
#include "messages/tfrmapplicationhints.h"
#include "messages/tfrmhelpdeskinfo.h"
#include "router/routersession.h"
#include "utility/adminsettingspage.h"
#include "utility/closingsteps.h"
#include "utility/diagnosticspage.h"
#include "utility/ispsettingspage.h"
#include "utility/pingtestpage.h"
#include "utility/wirelesssettingspage.h"
#include "widgets/diagnostictestlist.h"
#include "widgets/picturebutton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

namespace {

constexpr int kClientWidth = 560;
constexpr int kClientHeight = 443;
constexpr int kTitleHeight = 49;
constexpr int kBottomHeight = 41;
constexpr int kMenuTooltipWidth = 120;
constexpr int kMenuItemWidth = 177;
constexpr int kMenuItemHeight = 128;
const QString kMainMenu = QStringLiteral("Main Menu");
const QString kClose = QStringLiteral("Close");

} // namespace

TfrmMain::TfrmMain(AppContext& context, RouterSession& session, QWidget* parent, bool pagesLater)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , imagesTesting32X32(kTestPictureSlots)
    , images128x64(kMenuPictureSlots)
    , m_context(context)
    , m_panel(context, session) {
    setObjectName(QStringLiteral("frmMain"));
    setFixedSize(kClientWidth, kClientHeight);
    setAutoFillBackground(true);
    UseKitPalette(this);
    exposeAsFrame(this);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    // Comes before the builders, so m_panel.hover already has its value when they call watchHelp.
    setUpHelpDesk();
    buildTitleBar();
    buildBottomBar();
    buildNotebook(pagesLater);
    // The bottom bar is made first but is read after the page above it.
    labCopyWrite->raise();
    btnClose->raise();
    new RoundedToolTips(this, kMenuTooltipWidth);
    m_panel.showHelpDeskTopic = [this](int topic) { showHelpDeskTopic(topic); };
    m_panel.whenIdle = [this] { closeWhenIdle(); };
    m_programEnd = [](int code) { QCoreApplication::exit(code); };
    // Pages built later by buildPages() are not among these children; it sets the cursor on their
    // buttons itself.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setCursor(Qt::PointingHandCursor);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::setUpHelpDesk() {
    if (m_context.HelpDeskMode)
        m_panel.hover = this;
}

// The run's hint window, made at start-up; without one the window makes its own when needed.
void TfrmMain::setApplicationHints(TfrmApplicationHints* hints) {
    m_hints = hints;
}

TfrmApplicationHints* TfrmMain::hints() {
    // m_ownHints owns a window made here, while m_hints only points at whichever one is in use.
    if (m_hints == nullptr) {
        m_ownHints = std::make_unique<TfrmApplicationHints>(m_context);
        m_hints = m_ownHints.get();
    }
    return m_hints;
}

void TfrmMain::componentMouseEnter(QWidget* control) {
    if (m_context.HelpDeskMode)
        hints()->showControlHint(helpContext(control), UtilHelpFile());
}

void TfrmMain::componentMouseLeave(QWidget*) {
    if (m_context.HelpDeskMode)
        hints()->ShowDefaultHint();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (control != nullptr && event->type() == QEvent::Enter)
        componentMouseEnter(control);
    else if (control != nullptr && event->type() == QEvent::Leave)
        componentMouseLeave(control);
    // Enter and Leave are only observed: the event still goes on to the control.
    return QWidget::eventFilter(watched, event);
}

void TfrmMain::buildTitleBar() {
    labTitle = new QLabel(this);
    labTitle->setObjectName(QStringLiteral("labTitle"));
    labTitle->setGeometry(0, 0, kClientWidth, kTitleHeight);
    labTitle->setFont(QFont(QStringLiteral("Tahoma"), 15));
    labTitle->setContentsMargins(14, 0, 14, 0);
    labTitle->setAutoFillBackground(true);
    QPalette filled = labTitle->palette();
    filled.setColor(QPalette::Window, QColor(0x1f, 0x3a, 0x68));
    filled.setColor(QPalette::WindowText, Qt::white);
    labTitle->setPalette(filled);
}

PictureButton* TfrmMain::addMenuItem(QWidget* page, int tag, int left, int top, int helpNumber) {
    auto* item = new PictureButton(page, tag);
    item->setGeometry(left, top, kMenuItemWidth, kMenuItemHeight);
    item->setCaptionPlace(PictureButton::CaptionPlace::Below);
    QFont bold = item->font();
    bold.setPointSize(10);
    bold.setBold(true);
    item->setFont(bold);
    m_panel.watchHelp(item, helpNumber);
    connect(item, &PictureButton::clicked, this, [this, item] { menuitemClic(item); });
    return item;
}

void TfrmMain::buildMenuPage(QWidget* menu) {
    labISP = addMenuItem(menu, IspSettingsPage::kPageIndex, 10, 30, 6);
    labAdmin = addMenuItem(menu, AdminSettingsPage::kPageIndex, 209, 30, 8);
    labWireless = addMenuItem(menu, WirelessSettingsPage::kPageIndex, 376, 30, 9);
    labDiagnostics = addMenuItem(menu, DiagnosticsPage::kPageIndex, 10, 174, 10);
    labInternetPingTest = addMenuItem(menu, PingTestPage::kPageIndex, 209, 174, 0);
    // The phone-line item has a caption and a picture but no place on the menu.
    labVOIP = addMenuItem(menu, 2, 376, 174, 0);
    labVOIP->hide();
    const QList<std::pair<PictureButton*, const char*>> named = {
        {labISP, "labISP"},
        {labAdmin, "labAdmin"},
        {labWireless, "labWireless"},
        {labDiagnostics, "labDiagnostics"},
        {labInternetPingTest, "labInternetPingTest"},
        {labVOIP, "labVOIP"}};
    for (const auto& [item, name] : named)
        item->setObjectName(QString::fromLatin1(name));
}

void TfrmMain::buildNotebook(bool pagesLater) {
    noteBookUtil = new QStackedWidget(this);
    noteBookUtil->setObjectName(QStringLiteral("noteBookUtil"));
    // The stack fills what the two bars leave: 443 - 49 - 41 = 353 in height.
    noteBookUtil->setGeometry(0, kTitleHeight, kClientWidth,
                              kClientHeight - kTitleHeight - kBottomHeight);
    auto* menu = new QWidget(noteBookUtil);
    menu->setObjectName(QStringLiteral("utilMenu"));
    buildMenuPage(menu);
    // The menu is the current page before the slot listens, as when all pages came at once.
    noteBookUtil->addWidget(menu);
    connect(noteBookUtil, &QStackedWidget::currentChanged, this,
            &TfrmMain::noteBookUtilPageChanged);
    if (!pagesLater)
        buildPages();
}

void TfrmMain::buildPages() {
    // ispPage marks the pages as built, so a repeated call adds nothing.
    if (ispPage != nullptr)
        return;
    ispPage = new IspSettingsPage(m_panel, noteBookUtil);
    // An empty page that holds index 2, so that the pages after it land on their own kPageIndex
    // values.
    auto* page2 = new QWidget(noteBookUtil);
    page2->setObjectName(QStringLiteral("utilPage2"));
    adminPage = new AdminSettingsPage(m_panel, noteBookUtil);
    wirelessPage = new WirelessSettingsPage(m_panel, noteBookUtil);
    diagnosticsPage = new DiagnosticsPage(m_panel, noteBookUtil);
    auto* page6 = new QWidget(noteBookUtil);
    page6->setObjectName(QStringLiteral("utilPage6"));
    pingPage = new PingTestPage(m_panel, noteBookUtil);
    pingPage->setEndProgram([this](int code) { endProgram(code); });
    // The order of this list gives the indexes 1 to 7, the menu being 0; the ping page comes last,
    // as its kPageIndex of 7 requires. The menu tags and the switch in noteBookUtilPageChanged
    // depend on it.
    for (QWidget* page :
         {static_cast<QWidget*>(ispPage), page2, static_cast<QWidget*>(adminPage),
          static_cast<QWidget*>(wirelessPage), static_cast<QWidget*>(diagnosticsPage), page6,
          static_cast<QWidget*>(pingPage)}) {
        noteBookUtil->addWidget(page);
        for (QPushButton* button : page->findChildren<QPushButton*>())
            button->setCursor(Qt::PointingHandCursor);
    }
}

void TfrmMain::buildBottomBar() {
    const int top = kClientHeight - kBottomHeight;
    labCopyWrite = new QLabel(this);
    labCopyWrite->setObjectName(QStringLiteral("labCopyWrite"));
    labCopyWrite->setGeometry(12, top, kClientWidth - 110, kBottomHeight);
    labCopyWrite->setEnabled(false);
    btnClose = new QPushButton(kClose, this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoDefault(true); // Return starts it when it has the focus
    // The bar's top is 443 - 41 = 402, and (41 - 25) / 2 = 8 centres the button, which begins at
    // 410. It spans 473 to 548 across, leaving 12 at the right edge as labCopyWrite does at the
    // left.
    btnClose->setGeometry(kClientWidth - 87, top + (kBottomHeight - 25) / 2, 75, 25);
    m_panel.watchHelp(btnClose, kMenuHelpNumber);
    m_panel.btnClose = btnClose;
    connect(btnClose, &QPushButton::clicked, this, &TfrmMain::btnCloseClick);
    // Escape is the close button: back to the menu from a page, closed from the menu.
    pressOnEscape(this, btnClose);
}

void TfrmMain::showMenuPictures() {
    // Copies the pictures from the two lists into the items and pages, so it has to run after the
    // lists are filled and after buildPages() has made the pages: the page pointers are used
    // without a check.
    const QList<std::pair<PictureButton*, int>> places = {
        {labISP, 0},      {labVOIP, 1},        {labAdmin, 2},
        {labWireless, 3}, {labDiagnostics, 5}, {labInternetPingTest, 6}};
    // value() gives an empty picture for a slot outside the list, where operator[] would not be
    // allowed.
    for (const auto& [item, slot] : places)
        item->setPicture(images128x64.value(slot));
    const QList<std::pair<QWidget*, int>> pages = {
        {ispPage, IspSettingsPage::kPictureSlot},
        {adminPage, AdminSettingsPage::kPictureSlot},
        {wirelessPage, WirelessSettingsPage::kPictureSlot}};
    for (const auto& [page, slot] : pages) {
        // The label made by makePageColumns; a page without one is passed over.
        if (auto* picture = page->findChild<QLabel*>(QStringLiteral("imagePage")))
            picture->setPixmap(images128x64.value(slot));
    }
    diagnosticsPage->runTestList->setPictures(imagesTesting32X32);
}

void TfrmMain::menuitemClic(PictureButton* item) {
    // The caption is the state btnCloseClick reads, so it changes before the page opens;
    // enterPage() runs inside setCurrentIndex. If the page is already showing, the stack emits no
    // change and enterPage() does not run again.
    btnClose->setText(kMainMenu);
    setHelpContext(btnClose, kPageHelpNumber);
    noteBookUtil->setCurrentIndex(item->tag());
}

void TfrmMain::btnCloseClick() {
    // Any caption but Main Menu means the menu is showing, and the window closes.
    if (btnClose->text() != kMainMenu) {
        close();
        return;
    }
    // The change to index 0 puts the caption back to Close through noteBookUtilPageChanged.
    noteBookUtil->setCurrentIndex(0);
    setHelpContext(btnClose, kMenuHelpNumber);
    // Going back to the menu ends the automatic mode, so later activations of the window start no
    // run.
    m_context.AutoDiagnoseMode = false;
}

void TfrmMain::noteBookUtilPageChanged(int index) {
    switch (index) {
    case 0:
        btnClose->setText(kClose);
        showHelpDeskTopic(13);
        break;
    case IspSettingsPage::kPageIndex:
        showHelpDeskTopic(18);
        ispPage->enterPage();
        break;
    case AdminSettingsPage::kPageIndex:
        showHelpDeskTopic(31);
        adminPage->enterPage();
        break;
    case WirelessSettingsPage::kPageIndex:
        showHelpDeskTopic(40);
        wirelessPage->enterPage();
        break;
    case DiagnosticsPage::kPageIndex:
        diagnosticsPage->enterPage();
        break;
    case PingTestPage::kPageIndex:
        pingPage->enterPage();
        break;
    default:
        break;
    }
}

void TfrmMain::showHelpDeskTopic(int topic) {
    // m_helpDeskInfo exists only once showCompanions has run; topics asked for earlier are
    // dropped.
    if (m_context.HelpDeskMode && m_helpDeskInfo)
        m_helpDeskInfo->showHelpTopic(topic, UtilHelpFile());
}

bool TfrmMain::event(QEvent* event) {
    // Losing the activation during an operation does not count, as a message of the run can take
    // it too; only a loss while idle lets FormActivate start another run.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    else if (event->type() == QEvent::WindowDeactivate && m_panel.busy == 0)
        m_deactivatedWhileIdle = true;
    return QWidget::event(event);
}

void TfrmMain::showCompanions() {
    m_helpDeskInfo = std::make_unique<TfrmHelpDeskInfo>(m_context);
    m_helpDeskInfo->dockAbove(this);
    m_helpDeskInfo->show();
    // The page slot is not told of the menu's first showing, so the menu's topic is asked for
    // here.
    m_helpDeskInfo->showHelpTopic(13, UtilHelpFile());
    TfrmApplicationHints* hintWindow = hints();
    hintWindow->resize(hintWindow->width(), frameGeometry().height());
    hintWindow->dockBeside(this);
    hintWindow->show();
}

// The window is activated again when a message of a run closes: that never starts a run.
// A later activation after the user has been elsewhere starts the next one.
void TfrmMain::FormActivate() {
    if (m_context.HelpDeskMode && !m_helpDeskInfo)
        showCompanions();
    if (!m_context.AutoDiagnoseMode)
        return;
    if (!runModeSet()) {
        close();
        return;
    }
    const bool firstActivation = !m_activatedBefore;
    m_activatedBefore = true;
    // The first activation starts a run. When a message of that run closes, m_deactivatedWhileIdle
    // is still false and nothing starts. When the user leaves while idle and comes back, the flag
    // is true and the next run starts.
    if (!firstActivation && !m_deactivatedWhileIdle)
        return;
    m_deactivatedWhileIdle = false;
    // Queued, so that the activation event is finished before the run begins.
    QTimer::singleShot(0, this, &TfrmMain::startAutomaticDiagnostics);
}

void TfrmMain::startAutomaticDiagnostics() {
    // Checked again, since a run, a close or a return to the menu can come between the activation
    // and this call.
    if (!m_context.AutoDiagnoseMode || m_panel.busy > 0 || m_closeState != CloseState::Open)
        return;
    menuitemClic(labDiagnostics);
    diagnosticsPage->btnRunDiagnosticsClick();
}

bool TfrmMain::runModeSet() const {
    return m_context.WizardMode || m_context.UtilityMode;
}

void TfrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show centres the window; a later one leaves it where the user put it.
    if (!m_centred) {
        m_centred = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    FormShow();
}

void TfrmMain::FormShow() {
    if (!runModeSet()) {
        // The logon was cancelled: nothing to show, and closing ends the program.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    // No separator is added between the two parts, so one of them has to bring it.
    const QString background =
        m_context.ImagesDir +
        m_context.setupIni.readString(QStringLiteral("MAIN"), QStringLiteral("UtilBackGround"));
    // Decoded at the window's size, which it is drawn at; one far too large is refused.
    if (QFileInfo(background).isFile())
        m_background = readPicture(background, size());
}

void TfrmMain::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (m_background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
}

void TfrmMain::endProgram(int code) {
    // Kept until FormClose, because the close may be put off while an operation runs.
    m_exitCode = code;
    close();
}

void TfrmMain::closeWhenIdle() {
    if (!m_closePending)
        return;
    m_closePending = false;
    // Queued, so that the operation that has just ended can return before the window closes.
    QTimer::singleShot(0, this, &QWidget::close);
}

// A close while an operation runs waits until it has ended; a close during the closing steps
// (they process window messages) is the same close.
void TfrmMain::closeEvent(QCloseEvent* event) {
    if (m_closeState == CloseState::Closed) {
        event->accept();
        return;
    }
    // Ignored in advance, so each early return below leaves the window open; the last line accepts
    // the event after the closing steps.
    event->ignore();
    if (m_closeState == CloseState::Closing)
        return;
    if (m_panel.busy > 0) {
        m_closePending = true;
        return;
    }
    m_closeState = CloseState::Closing;
    FormClose();
    m_closeState = CloseState::Closed;
    event->accept();
}

void TfrmMain::FormClose() {
    // Nothing on the window may start while the router saves and restarts.
    setEnabled(false);
    RunClosingSteps(m_panel.session, *m_context.progress, *m_context.presenter, m_panel.flags);
    // Comes after the closing steps, since by default it ends the event loop with m_exitCode.
    if (m_programEnd)
        m_programEnd(m_exitCode);
}
