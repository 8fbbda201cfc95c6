#include "app/discstart/unitdiscstartmain.h"

#include "app/discstart/discstartmessages.h"
#include "app/discstart/discstartstartup.h"
#include "app/discstart/menuentry.h"
#include "app/discstart/menupagebuilder.h"
#include "app/discstart/menustart.h"
#include "app/pictures/picturefile.h"
#include "messages/applicationtitle.h"
#include "messages/escapekey.h"
#include "messages/kitpalette.h"
#include "messages/readerroles.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "platform/shell.h"
#include "widgets/picturebutton.h"

#include <utility>

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int kClientWidth = 418;
constexpr int kClientHeight = 453;
// The background's place, a little wider than the window: a picture of the classic 420 x 453
// shows at its own size, cut at the right edge, rather than scaled down a few pixels.
constexpr int kBackgroundWidth = 420;
constexpr int kBandHeight = 41;
// Buttons keep the footer's left margin from the right edge too.
constexpr int kButtonLeft = kClientWidth - 10 - 75;

QPushButton* makeButton(const QString& name, const QString& text, QWidget* parent,
                        const QRect& geometry) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(geometry);
    return button;
}

QWidget* makeBand(const QString& name, QWidget* parent, const QRect& geometry) {
    auto* band = new QWidget(parent);
    band->setObjectName(name);
    band->setGeometry(geometry);
    return band;
}

} // namespace

TfrmDiscstartMain::TfrmDiscstartMain(TDiscstartGlobals& globals, Shell& startApp,
                                     MessagePresenter& presenter, bool vistaOrLater,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_globals(globals)
    , m_startApp(startApp)
    , m_presenter(presenter)
    , m_vistaOrLater(vistaOrLater) {
    setObjectName(QStringLiteral("frmDiscstartMain"));
    buildLayout();
    connect(btnBack, &QPushButton::clicked, this, &TfrmDiscstartMain::btnBackClick);
    connect(btnExit, &QPushButton::clicked, this, &TfrmDiscstartMain::btnExitClick);
    // Escape leaves a sub-page for the main page, and the main page as Exit does.
    leaveOnEscape(this, [this] {
        QPushButton* button = btnBack->isVisible() ? btnBack : btnExit;
        if (button->isEnabled())
            button->click();
    });
    connect(&m_startApp, &Shell::elevatedStartFailed, this, &TfrmDiscstartMain::showShellError);
    connect(&m_startApp, &Shell::documentOpenFailed, this, &TfrmDiscstartMain::showShellError);
    if (const QString background = backgroundPath(); !background.isEmpty())
        m_backgroundAhead = std::async(std::launch::async, [background] {
            return readPictureImage(background, QSize(kBackgroundWidth, kClientHeight));
        });
}

void TfrmDiscstartMain::buildLayout() {
    setFixedSize(kClientWidth, kClientHeight);
    QFont tahoma = font();
    // A family the system lacks costs a search of every font for a stand-in, for each style.
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        tahoma.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    else
        tahoma.setFamily(QStringLiteral("DejaVu Sans"));
    setFont(tahoma);
    QPalette white = KitPalette();
    white.setColor(QPalette::Link, QColor(0x1a, 0x5f, 0xb4));
    setPalette(white);
    setAutoFillBackground(true);
    exposeAsFrame(this);

    imageBack = new QLabel(this);
    imageBack->setObjectName(QStringLiteral("imageBack"));
    imageBack->setGeometry(0, 0, kBackgroundWidth, kClientHeight);
    imageBack->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    panelTop = makeBand(QStringLiteral("panelTop"), this, {0, 0, kClientWidth, kBandHeight});
    labTitel = new QLabel(panelTop);
    labTitel->setObjectName(QStringLiteral("labTitel"));
    QFont titleFont = tahoma;
    titleFont.setBold(true);
    titleFont.setUnderline(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() + 2);
    labTitel->setFont(titleFont);
    labTitel->setGeometry(10, 12, kClientWidth - 20, kBandHeight - 12);
    labTitel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const int mainHeight = kClientHeight - 2 * kBandHeight;
    panelMain =
        makeBand(QStringLiteral("panelMain"), this, {0, kBandHeight, kClientWidth, mainHeight});
    btnBack = makeButton(QStringLiteral("btnBack"), QStringLiteral("Back"), panelMain,
                         {kButtonLeft, 340, 75, 25});
    btnBack->hide();

    panelBottom = makeBand(QStringLiteral("panelBottom"), this,
                           {0, kBandHeight + mainHeight, kClientWidth, kBandHeight});
    labCopyWrite = new QLabel(panelBottom);
    labCopyWrite->setObjectName(QStringLiteral("labCopyWrite"));
    labCopyWrite->setEnabled(false);
    labCopyWrite->setGeometry(10, 15, 320, kBandHeight - 15);
    labCopyWrite->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    btnExit = makeButton(QStringLiteral("btnExit"), QStringLiteral("Exit"), panelBottom,
                         {kButtonLeft, 8, 75, 25});
}

void TfrmDiscstartMain::ReadMenuTexts() {
    const SetupIni& ini = m_globals.setupIni;
    setWindowTitle(ini.readString(QStringLiteral("MENU"), QStringLiteral("MenuCaption")));
    labTitel->setText(ini.readString(QStringLiteral("MENU"), QStringLiteral("MenuTile")));
    labCopyWrite->setText(ini.readString(QStringLiteral("MAIN"), QStringLiteral("Copyright")));
    SetApplicationTitle(DiscstartAppTitle());
}

QString TfrmDiscstartMain::backgroundPath() const {
    const QString name = m_globals.setupIni.readString(
        QStringLiteral("MAIN"), QStringLiteral("MenuBackGround"), QStringLiteral("False"));
    const QString path = m_globals.ImagesDir + name;
    return QFileInfo(path).isFile() ? path : QString();
}

void TfrmDiscstartMain::FormShow() {
    if (m_backgroundAhead.valid()) {
        imageBack->setPixmap(QPixmap::fromImage(m_backgroundAhead.get()));
        return;
    }
    if (const QString path = backgroundPath(); !path.isEmpty())
        imageBack->setPixmap(readPicture(path, QSize(kBackgroundWidth, kClientHeight)));
}

void TfrmDiscstartMain::FormActivate() {
    // A page is never rebuilt under a running start: the start rebuilds it when it returns.
    if (m_waiting)
        return;
    // Rebuilt as the user left it: the page with Back showing stays that page, so the entry
    // under the pointer is the one a click starts.
    if (m_subPageOwner > 0)
        BuildSubPage(m_subPageOwner);
    else
        BuildMainPage();
}

void TfrmDiscstartMain::ClearMenuItems() {
    // Every entry label goes, also those of entries a changed MenuCount no longer counts.
    const QList<PictureButton*> labels = panelMain->findChildren<PictureButton*>();
    qDeleteAll(labels);
}

void TfrmDiscstartMain::BuildMainPage() {
    ClearMenuItems();
    showEntries(BuildMenuPage(panelMain, m_globals.setupIni, m_globals.ImagesDir, Images32X32,
                              IsOnMainPage));
}

void TfrmDiscstartMain::BuildSubPage(int ownerNumber) {
    ClearMenuItems();
    showEntries(BuildMenuPage(
        panelMain, m_globals.setupIni, m_globals.ImagesDir, Images32X32,
        [ownerNumber](const TMenuEntry& entry) { return IsOnSubPage(entry, ownerNumber); }));
}

void TfrmDiscstartMain::showEntries(const QList<PictureButton*>& labels) {
    // Queued: a click may rebuild the page, which frees the label that was clicked.
    for (PictureButton* label : labels) {
        const int number = label->tag();
        connect(
            label, &PictureButton::clicked, this, [this, number] { MenuItemClick(number); },
            Qt::QueuedConnection);
    }
    btnBack->raise();
}

void TfrmDiscstartMain::MenuItemClick(int number) {
    if (m_waiting)
        return;
    const TMenuEntry entry = ReadMenuEntry(m_globals.setupIni, number);
    const TMenuStart start =
        PlanMenuStart(entry, m_globals.InstallDir, m_globals.CDRoot, m_vistaOrLater);
    switch (start.action) {
    case TMenuAction::OpenSubPage:
        m_subPageOwner = number;
        BuildSubPage(number);
        btnBack->show();
        return;
    case TMenuAction::StartElevated:
        RunElevated(start.file, start.arguments);
        return;
    case TMenuAction::StartAndWait:
        startWaiting(start);
        return;
    case TMenuAction::Open:
        startPlain(start);
        return;
    }
}

void TfrmDiscstartMain::RunElevated(const QString& file, const QStringList& arguments) {
    const ShellStart result = m_startApp.openElevated(file, arguments);
    if (!result.started)
        showShellError(result.errorText);
}

void TfrmDiscstartMain::startPlain(const TMenuStart& start) {
    const ShellStart result = m_startApp.open(start.file, start.arguments);
    if (result.started)
        return;
    // A document that is there but cannot be opened is no matter of the disc: say so plainly.
    if (result.document)
        showShellError(result.errorText);
    else
        m_presenter.showAppMessage(AppMessage::LauncherCannotStart);
}

void TfrmDiscstartMain::startWaiting(const TMenuStart& start) {
    m_waiting = true;
    panelMain->setEnabled(false);
    btnExit->setEnabled(false);
    showMinimized();
    const ShellStart result = m_startApp.startAndWait(start.file, start.arguments);
    m_waiting = false;
    panelMain->setEnabled(true);
    btnExit->setEnabled(true);
    restoreAfterWait();
    if (!result.started)
        showShellError(result.errorText);
    if (m_closeAfterWait)
        close();
}

void TfrmDiscstartMain::restoreAfterWait() {
    showNormal();
    raise();
    activateWindow();
    // The window comes back active, whether or not the desktop lets it take the focus.
    FormActivate();
}

void TfrmDiscstartMain::showShellError(const QString& errorText) {
    m_presenter.showSystemMessage(DiscstartAppTitle(), errorText);
}

void TfrmDiscstartMain::btnBackClick() {
    m_subPageOwner = 0;
    BuildMainPage();
    btnBack->hide();
}

void TfrmDiscstartMain::btnExitClick() {
    close();
}

bool TfrmDiscstartMain::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        // The activation that comes with a show, before anything is on the screen, finds the
        // page that show has just built.
        if (!std::exchange(m_pageBuiltForShow, false))
            FormActivate();
        break;
    case QEvent::Paint:
        m_pageBuiltForShow = false;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TfrmDiscstartMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_centred && screen() != nullptr) {
        move(screen()->availableGeometry().center() - rect().center());
        m_centred = true;
    }
    // Showing activates the window on every desktop that allows it; the page must not wait
    // for a desktop that does not. It is built before the background is taken, which is decoded
    // meanwhile for the first show; both are done before the window first paints.
    if (!event->spontaneous()) {
        FormActivate();
        m_pageBuiltForShow = !m_waiting;
    }
    FormShow();
}

void TfrmDiscstartMain::closeEvent(QCloseEvent* event) {
    // The window stays until the program it waits for has ended; then it closes.
    if (m_waiting) {
        m_closeAfterWait = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
