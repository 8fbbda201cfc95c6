#include "wizard/plugins/webviewplugin.h"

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

// The browser engine draws through a context shared with the program's. A program that links the
// engine gets it before its application object starts; loaded later, the view brings its own,
// made with the first view and kept for the process.
void shareContexts() {
    if (qt_gl_global_share_context() != nullptr)
        return;
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
}

} // namespace

QWidget* WebViewPlugin::makeView(QWidget* parent) {
    shareContexts();
    return new QWebEngineView(parent);
}

void WebViewPlugin::open(QWidget* view, const QUrl& address) {
    if (auto* web = qobject_cast<QWebEngineView*>(view))
        web->setUrl(address);
}
