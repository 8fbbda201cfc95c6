#include "wizard/webview.h"
#include "wizard/wizardplugins.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>

// The line-check page's browser engine in a program that reserved its shared context as
// routewise's main does: it neither warns that the context came too late nor lists its
// graphics set-up. (Without a display, as here, it still says that it found
// no OpenGL; under a desktop it says nothing at all.)
class TestQuietWebView final : public QObject {
    Q_OBJECT

private slots:
    void theViewComesQuietly();
};

namespace {

QStringList g_said;
QtMessageHandler g_previous = nullptr;

void keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool listing = qstrcmp(context.category, "qt.webenginecontext") == 0;
    if (type != QtDebugMsg && (listing || text.contains(QStringLiteral("AA_ShareOpenGLContexts"))))
        g_said << text;
    g_previous(type, context, text);
}

} // namespace

void TestQuietWebView::theViewComesQuietly() {
    WebViewFactory* factory = webViewPlugin();
    if (factory == nullptr)
        QSKIP("the web view plug-in is not built");
    g_said.clear();
    g_previous = qInstallMessageHandler(keep);
    QWidget page;
    QPointer<QWidget> view = factory->makeView(&page);
    page.resize(320, 240);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTest::qWait(200);
    qInstallMessageHandler(g_previous);
    QVERIFY(view);
    QVERIFY2(g_said.isEmpty(), qPrintable(g_said.join(u'\n')));
}

int main(int argc, char* argv[]) {
    ReserveWebViewContext();
    QApplication app(argc, argv);
    TestQuietWebView test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_quietwebview.moc"
