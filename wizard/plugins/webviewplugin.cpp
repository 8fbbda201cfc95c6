#include "wizard/plugins/webviewplugin.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QUrl>
#include <QWebEngineView>

// Qt's own modules reach the program-wide share context through these.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {

// The browser engine draws through a context shared with the program's: the one the program
// reserved before its application object, made now, with the first view, and kept for the
// process; a program that reserved none gets one here (the engine then warns once).
void shareContexts() {
    QOpenGLContext* context = qt_gl_global_share_context();
    if (context == nullptr) {
        context = new QOpenGLContext;
        qt_gl_set_global_share_context(context);
    }
    if (context->isValid())
        return;
    context->setScreen(QGuiApplication::primaryScreen());
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
}

} // namespace

QWidget* WebViewPlugin::makeView(QWidget* parent) {
    shareContexts();
    // The engine lists its graphics set-up at every start; QT_LOGGING_RULES still shows it.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    return new QWebEngineView(parent);
}

void WebViewPlugin::open(QWidget* view, const QUrl& address) {
    if (auto* web = qobject_cast<QWebEngineView*>(view))
        web->setUrl(address);
}
