#pragma once

#include "wizard/wizardpage.h"

#include <QUrl>

class QLabel;
class QPushButton;

// "LINE_VERIFICATION": the operator's line-check web page, shown in the page when the web view's
// plug-in loads, otherwise offered for the default browser.
class LineVerificationPage final : public WizardPage {
    Q_OBJECT

public:
    LineVerificationPage(PageHost& host, const PageRow& pageRow, QWidget* notebook);

    void enterPage() override;

    // The address the page opened last.
    QString address() const { return m_address; }
    // True when the page shows the address itself: the web view's plug-in loads.
    static bool hasWebView();
    // `text` as an http or https address with a host; invalid for anything else.
    static QUrl webAddress(const QString& text);

    // Made on the page's first entry. Without a web view: the note and the button that opens
    // the address in the browser.
    QLabel* labNoBrowser = nullptr;
    QPushButton* btnOpenInBrowser = nullptr;
    // With one: the view that fills the page.
    QWidget* webBrowser = nullptr;

private:
    void showInView();
    void makeNoBrowser();
    void showNoBrowser();
    void btnOpenInBrowserClick();

    QString m_address;
};
