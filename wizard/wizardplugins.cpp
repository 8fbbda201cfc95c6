#include "wizard/wizardplugins.h"

#include "platform/programplugin.h"
#include "wizard/videoplayer.h"
#include "wizard/webview.h"

VideoPlayerFactory* videoPlayerPlugin() {
    return qobject_cast<VideoPlayerFactory*>(programPlugin(QStringLiteral("rw_videoplayer")));
}

WebViewFactory* webViewPlugin() {
    return qobject_cast<WebViewFactory*>(programPlugin(QStringLiteral("rw_webview")));
}
