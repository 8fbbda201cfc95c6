/*
 * Builds the preview's index page as one UTF-8 string: a heading with the picture count, then a
 * linked figure per shot, grouped under window headings. Shots are written in the order given and
 * not sorted.
 */
#include "kit/preview/contactsheet.h"

namespace {

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString sourceOf(const PreviewShot& shot) {
    // With no file the source is ignored; otherwise "setup.ini" and "[MENU]" give "setup.ini
    // [MENU]".
    if (shot.file.isEmpty())
        return QStringLiteral("the program's own texts");
    if (shot.source.isEmpty())
        return shot.file;
    return shot.file + QStringLiteral(" ") + shot.source;
}

QString card(const PreviewShot& shot) {
    const QString picture = escaped(shot.picture);
    // The four texts go in through a single arg call, so a "%2" inside a window or page name is
    // not taken for a placeholder.
    return QStringLiteral("<figure><a href=\"%1\"><img src=\"%1\" alt=\"%2, "
                          "%3\"></a><figcaption><b>%2</b>, %3<br><small>%4"
                          "</small></figcaption></figure>\n")
        .arg(picture, escaped(shot.window), escaped(shot.page), escaped(sourceOf(shot)));
}

} // namespace

QByteArray contactSheet(const QString& kitDir, const QList<PreviewShot>& shots) {
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Kit preview</title>\n"
        "<style>body{font-family:sans-serif;margin:1em}figure{display:inline-block;"
        "vertical-align:top;margin:.5em;width:380px}img{max-width:380px;max-height:300px;"
        "border:1px solid #999}figcaption{font-size:90%}h2{clear:both}</style>\n"
        "</head><body>\n");
    html += QStringLiteral("<h1>Kit preview</h1>\n<p>%1: %2 pictures</p>\n")
                .arg(escaped(kitDir))
                .arg(shots.size());
    QString window;
    for (const PreviewShot& shot : shots) {
        // A heading appears whenever the window differs from the previous shot's: windows A, A, B,
        // A give three headings, so callers should keep a window's shots together.
        if (shot.window != window) {
            window = shot.window;
            html += QStringLiteral("<h2>%1</h2>\n").arg(escaped(window));
        }
        html += card(shot);
    }
    html += QStringLiteral("</body></html>\n");
    return html.toUtf8();
}
