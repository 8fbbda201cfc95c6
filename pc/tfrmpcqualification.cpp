/*
 * Shows the PC qualification report in a modal window and prints it on request. loadReport writes
 * the page to a temporary file and points the browser at it, or feeds the browser from memory when
 * that fails; it has to run before showReport or printReport. showReport blocks until the window
 * closes and then removes the file. Printing takes the document the browser holds, not the file.
 */
#include "pc/tfrmpcqualification.h"

#include "config/appcontext.h"
#include "messages/kitpalette.h"
#include "pc/pcqualificationreport.h"
#include "pc/reportprinter.h"
#include "platform/messagepresenter.h"
#include "platform/tempdir.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kBottomBarHeight = 44;
const QString kCaption = QStringLiteral("PC Qualification");

} // namespace

TfrmPCQualification::TfrmPCQualification(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_context(context) {
    setObjectName(QStringLiteral("TfrmPCQualification"));
    setWindowTitle(kCaption);
    UseKitPalette(this);
    browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("browser"));
    browser->setAccessibleName(kCaption);
    // A frame in the page's own colour, unseen, that carries the focus mark.
    browser->setFrameStyle(QFrame::Box | QFrame::Plain);
    browser->setLineWidth(2);
    QPalette framed = browser->palette();
    // A plain frame is drawn in the WindowText colour, so giving that role the Base colour makes
    // it blend into the page.
    framed.setColor(QPalette::WindowText, framed.color(QPalette::Base));
    browser->setPalette(framed);
    // A clicked link is not followed, so the report stays the page that is shown and printed.
    browser->setOpenLinks(false);
    btnPrint = new QPushButton(QStringLiteral("Print"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    auto* bottomBar = new QWidget(this);
    bottomBar->setFixedHeight(kBottomBarHeight);
    auto* buttons = new QHBoxLayout(bottomBar);
    buttons->setContentsMargins(8, 8, 8, 8);
    labNetworkNote = new QLabel(bottomBar);
    labNetworkNote->setObjectName(QStringLiteral("labNetworkNote"));
    labNetworkNote->setTextFormat(Qt::PlainText);
    labNetworkNote->setWordWrap(true);
    labNetworkNote->hide();
    buttons->addWidget(labNetworkNote, 1);
    // A hidden note takes no room in the layout; this stretch then keeps the buttons at the right
    // edge.
    buttons->addStretch();
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnOk);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(browser);
    layout->addWidget(bottomBar);
    connect(btnOk, &QPushButton::clicked, this, &TfrmPCQualification::btnOkClick);
    connect(btnPrint, &QPushButton::clicked, this, &TfrmPCQualification::btnPrintClick);
}

QString TfrmPCQualification::reportPath() const {
    // Joined without a separator, so TempDir has to end in a slash for the file to land inside it.
    return m_context.TempDir + QStringLiteral("temp.html");
}

bool TfrmPCQualification::loadReport(const QStringList& lines) {
    memoHTML = lines;
    const QByteArray file = PCQualificationReportFile(lines);
    // With an empty TempDir the path would be a bare temp.html in the current directory, so
    // nothing is written then.
    const bool saved = !m_context.TempDir.isEmpty() && writePrivateFile(reportPath(), file);
    browser->clearHistory();
    if (saved) {
        // A fresh load each time: the view caches a source it has shown before.
        browser->setSource(QUrl());
        browser->setSource(QUrl::fromLocalFile(reportPath()));
    } else {
        // Each byte becomes one character here, so the report's bytes have to be Latin-1 or plain
        // ASCII.
        browser->setHtml(QString::fromLatin1(file));
    }
    return saved;
}

void TfrmPCQualification::setVerdictText(const QString& text) {
    browser->setAccessibleDescription(text);
}

void TfrmPCQualification::setNetworkNote(const QString& text) {
    labNetworkNote->setText(text);
    labNetworkNote->setVisible(!text.isEmpty());
}

void TfrmPCQualification::showReport() {
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
    // Reached when exec() returns, whether by OK or by Escape. The file is gone afterwards, so
    // showing the report again needs another loadReport.
    browser->setSource(QUrl());
    QFile::remove(reportPath());
}

void TfrmPCQualification::printReport(QPagedPaintDevice& device) {
    browser->document()->print(&device);
}

void TfrmPCQualification::btnOkClick() {
    accept();
}

void TfrmPCQualification::btnPrintClick() {
    ReportPrinter* printer = reportPrinterPlugin();
    // A missing plug-in and a missing printer get separate messages, as the user has to install
    // something different in each case.
    if (printer == nullptr) {
        m_context.presenter->showSystemMessage(
            kCaption, QStringLiteral("The program's printing part (librw_reportprinter.so) is "
                                     "missing, so the report cannot be printed. Install the "
                                     "program again and press Print again."));
        return;
    }
    if (!printer->printOnDefaultPrinter(*browser->document()))
        m_context.presenter->showSystemMessage(
            kCaption,
            QStringLiteral("No printer is installed on this computer, so the report "
                           "cannot be printed. Install a printer and press Print again."));
}
