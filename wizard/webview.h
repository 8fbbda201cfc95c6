#pragma once

#include <QObject>

class QUrl;
class QWidget;

// What the line-verification page asks of a web view. The view lives in a plug-in, so that the
// programs map the browser engine only once the page is shown.
class WebViewFactory {
public:
    virtual ~WebViewFactory() = default;

    // A view, a child of `parent`; it emits loadFinished(bool) when a page has loaded.
    virtual QWidget* makeView(QWidget* parent) = 0;
    virtual void open(QWidget* view, const QUrl& address) = 0;
};

#define RoutewiseWebViewFactory_iid "org.routewise.Wizard.WebViewFactory/1"
Q_DECLARE_INTERFACE(WebViewFactory, RoutewiseWebViewFactory_iid)
