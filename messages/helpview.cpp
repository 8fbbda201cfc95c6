#include "messages/helpview.h"

#include "app/pictures/picturefile.h"

#include <QSize>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

namespace {

// The help windows are never larger; the view's own size is no bound, as a folded window loads
// its page too.
constexpr QSize kPicturePlace(1024, 1024);

// The pictures of a help page are read as the kit's other pictures are: decoded at the size of
// the largest help window at the most, and one far too large refused and named.
class HelpView final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = source().resolved(name);
        if (type != QTextDocument::ImageResource || !url.isLocalFile())
            return QTextBrowser::loadResource(type, name);
        const QImage picture = readPictureImage(url.toLocalFile(), kPicturePlace);
        return picture.isNull() ? QVariant() : QVariant(picture);
    }
};

} // namespace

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
    auto* view = new HelpView(parent);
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
