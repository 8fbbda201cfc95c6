/*
 * Shows the line-check page inside the wizard or offers it to the desktop's browser, depending on
 * whether webViewPlugin() returns a factory. enterPage reads the address on each entry and takes
 * one of the two ways; both keep their widgets and only give them the new address on later
 * entries.
 */
#include "wizard/lineverificationpage.h"

#include "wizard/pagehost.h"
#include "wizard/webview.h"
#include "wizard/wizardpagenames.h"
#include "wizard/wizardplugins.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {

constexpr int kLineVerificationHelp = 17;

} // namespace

LineVerificationPage::LineVerificationPage(PageHost& host, const PageRow& pageRow,
                                           QWidget* notebook)
    : WizardPage(host, pageRow, notebook) {}

bool LineVerificationPage::hasWebView() {
    return webViewPlugin() != nullptr;
}

void LineVerificationPage::enterPage() {
    m_host.showHelpTopic(kLineVerificationHelp);
    showTitle();
    m_address = readValue(QStringLiteral("URL"));
    if (hasWebView())
        showInView();
    else
        showNoBrowser();
}

// The view starts its browser processes, so it is made when the page is first shown.
void LineVerificationPage::showInView() {
    // Not tested for null here: enterPage comes this way only after hasWebView() was true.
    WebViewFactory* plugin = webViewPlugin();
    if (webBrowser == nullptr) {
        webBrowser = plugin->makeView(this);
        webBrowser->setObjectName(QStringLiteral("webBrowser"));
        webBrowser->setGeometry(rect());
        webBrowser->show();
    }
    // fromUserInput also completes an address typed without a scheme.
    plugin->open(webBrowser, QUrl::fromUserInput(m_address));
}

void LineVerificationPage::makeNoBrowser() {
    labNoBrowser = new QLabel(this);
    labNoBrowser->setObjectName(QStringLiteral("labNoBrowser"));
    labNoBrowser->setWordWrap(true);
    labNoBrowser->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labNoBrowser->setGeometry(30, 40, kWidth - 60, 120);
    btnOpenInBrowser = new QPushButton(QStringLiteral("Open in your browser"), this);
    btnOpenInBrowser->setObjectName(QStringLiteral("btnOpenInBrowser"));
    btnOpenInBrowser->setGeometry(30, 170, 170, 25);
    connect(btnOpenInBrowser, &QPushButton::clicked, this,
            &LineVerificationPage::btnOpenInBrowserClick);
    // Children added to a parent that is already visible stay hidden until they are shown.
    labNoBrowser->show();
    btnOpenInBrowser->show();
}

void LineVerificationPage::showNoBrowser() {
    if (labNoBrowser == nullptr)
        makeNoBrowser();
    // Set on every entry, since the address may differ from the last one.
    labNoBrowser->setText(
        QStringLiteral("This installation cannot show the line verification page in this "
                       "window. Open it in your web browser, check your line there, then come "
                       "back here and press Next.\n\n") +
        m_address);
    // An address that is not http or https can still be read in the note, but the button stays
    // grey.
    btnOpenInBrowser->setEnabled(webAddress(m_address).isValid());
}

// Only a web address goes to the desktop's opener: anything else (a local file, a program's
// scheme) could start something other than a browser.
void LineVerificationPage::btnOpenInBrowserClick() {
    const QUrl address = webAddress(m_address);
    if (address.isValid())
        QDesktopServices::openUrl(address);
}

QUrl LineVerificationPage::webAddress(const QString& text) {
    // StrictMode rejects malformed text instead of repairing it. A bare host name has no scheme,
    // so it comes back as an invalid QUrl too, which callers test with isValid().
    const QUrl address(text.trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")))
        return {};
    return address;
}
