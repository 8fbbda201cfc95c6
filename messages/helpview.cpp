#include "messages/helpview.h"

#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

void OpenHelpPage(QTextBrowser* view, const QString& path) {
    if (path.isEmpty())
        return;
    const QUrl page = QUrl::fromLocalFile(path);
    if (view->source() == page)
        view->reload();
    else
        view->setSource(page);
}

QTextBrowser* MakeHelpView(const char* name, QWidget* parent) {
    auto* view = new QTextBrowser(parent);
    view->setObjectName(QLatin1String(name));
    // A white frame, unseen on the white page, that carries the focus mark.
    view->setFrameStyle(QFrame::Box | QFrame::Plain);
    view->setLineWidth(2);
    view->setOpenLinks(false);
    view->setOpenExternalLinks(false);
    view->document()->setDocumentMargin(10);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::white);
    view->setPalette(palette);
    return view;
}
