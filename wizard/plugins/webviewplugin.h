#pragma once

#include "wizard/webview.h"

#include <QObject>

// The plug-in that brings the line-verification page its web view.
class WebViewPlugin final : public QObject, public WebViewFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RoutewiseWebViewFactory_iid)
    Q_INTERFACES(WebViewFactory)

public:
    QWidget* makeView(QWidget* parent) override;
    void open(QWidget* view, const QUrl& address) override;
};
