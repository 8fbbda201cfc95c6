#include "wizard/wizardplugins.h"

#include "platform/programplugin.h"
#include "wizard/videoplayer.h"
#include "wizard/webview.h"

#include <QCoreApplication>
#include <QOpenGLContext>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

VideoPlayerFactory* videoPlayerPlugin() {
    return qobject_cast<VideoPlayerFactory*>(programPlugin(QStringLiteral("rw_videoplayer")));
}

WebViewFactory* webViewPlugin() {
    return qobject_cast<WebViewFactory*>(programPlugin(QStringLiteral("rw_webview")));
}

// With the attribute and no context, the application object would make the context at once.
void ReserveWebViewContext() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qt_gl_set_global_share_context(new QOpenGLContext);
}
