#include "utility/tfrmmain.h"

#include "config/appcontext.h"
#include "router/routersession.h"
#include "utility/menupicturelabel.h"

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
constexpr int kPageCount = 8;

} // namespace

TfrmMain::TfrmMain(AppContext& context, RouterSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , imagesTesting32X32(kTestPictureSlots)
    , images128x64(kMenuPictureSlots)
    , m_context(context)
    , m_session(session) {
    setObjectName(QStringLiteral("frmMain"));
    setFixedSize(kClientWidth, kClientHeight);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    buildTitleBar();
    buildMenuPage();
    buildBottomBar();
}

void TfrmMain::buildTitleBar() {
    labTitle = new QLabel(this);
    labTitle->setObjectName(QStringLiteral("labTitle"));
    labTitle->setGeometry(0, 0, kClientWidth, kTitleHeight);
    labTitle->setFont(QFont(QStringLiteral("Tahoma"), 15));
    labTitle->setContentsMargins(12, 0, 12, 0);
    labTitle->setAutoFillBackground(true);
    QPalette filled = labTitle->palette();
    filled.setColor(QPalette::Window, QColor(0x1f, 0x3a, 0x68));
    filled.setColor(QPalette::WindowText, Qt::white);
    labTitle->setPalette(filled);
}

MenuPictureLabel* TfrmMain::addMenuItem(QWidget* page, int tag, int left, int top) {
    auto* item = new MenuPictureLabel(tag, page);
    item->move(left, top);
    return item;
}

void TfrmMain::buildMenuPage() {
    noteBookUtil = new QStackedWidget(this);
    noteBookUtil->setObjectName(QStringLiteral("noteBookUtil"));
    noteBookUtil->setGeometry(0, kTitleHeight, kClientWidth,
                              kClientHeight - kTitleHeight - kBottomHeight);
    static const char* const names[kPageCount] = {
        "utilMenu",          "utilISPSettings",       "utilPage2",
        "utilAdminSettings", "utilWirlessSettings",   "utilDiagnosticTest",
        "utilPage6",         "utilInternet_Pint_Test"};
    for (const char* name : names) {
        auto* page = new QWidget(noteBookUtil);
        page->setObjectName(QString::fromLatin1(name));
        noteBookUtil->addWidget(page);
    }
    QWidget* menu = noteBookUtil->widget(0);
    labISP = addMenuItem(menu, 1, 10, 30);
    labAdmin = addMenuItem(menu, 3, 209, 30);
    labWireless = addMenuItem(menu, 4, 376, 30);
    labDiagnostics = addMenuItem(menu, 5, 10, 174);
    labInternetPingTest = addMenuItem(menu, 7, 209, 174);
    // The phone-line item has a caption and a picture but no place on the menu.
    labVOIP = addMenuItem(menu, 2, 376, 174);
    labVOIP->hide();
    const QList<std::pair<MenuPictureLabel*, const char*>> named = {
        {labISP, "labISP"},
        {labAdmin, "labAdmin"},
        {labWireless, "labWireless"},
        {labDiagnostics, "labDiagnostics"},
        {labInternetPingTest, "labInternetPingTest"},
        {labVOIP, "labVOIP"}};
    for (const auto& [item, name] : named)
        item->setObjectName(QString::fromLatin1(name));
}

void TfrmMain::buildBottomBar() {
    const int top = kClientHeight - kBottomHeight;
    labCopyWrite = new QLabel(this);
    labCopyWrite->setObjectName(QStringLiteral("labCopyWrite"));
    labCopyWrite->setGeometry(10, top, kClientWidth - 110, kBottomHeight);
    labCopyWrite->setEnabled(false);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(kClientWidth - 85, top + (kBottomHeight - 25) / 2, 75, 25);
    btnClose->setCursor(Qt::PointingHandCursor);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmMain::showMenuPictures() {
    const QList<std::pair<MenuPictureLabel*, int>> places = {
        {labISP, 0},      {labVOIP, 1},        {labAdmin, 2},
        {labWireless, 3}, {labDiagnostics, 5}, {labInternetPingTest, 6}};
    for (const auto& [item, slot] : places)
        item->setPicture(images128x64.value(slot));
}

bool TfrmMain::runModeSet() const {
    return m_context.WizardMode || m_context.UtilityMode;
}

void TfrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TfrmMain::FormShow() {
    if (!runModeSet()) {
        // The logon was cancelled: nothing to show, and closing ends the program.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    const QString background =
        m_context.ImagesDir +
        m_context.setupIni.readString(QStringLiteral("MAIN"), QStringLiteral("UtilBackGround"));
    if (QFileInfo(background).isFile())
        m_background.load(background);
}

void TfrmMain::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (m_background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TfrmMain::FormClose() {
    if (m_closed)
        return;
    m_closed = true;
    m_session.SendRouterLine(QStringLiteral("user logout"));
    m_session.close();
    QCoreApplication::quit();
}
