// Every message of the kit's catalogue in the message dialog, with its buttons.
#include "kit/preview/previewkit.h"
#include "kit/preview/previewscenes.h"
#include "messages/appmessagereader.h"
#include "messages/tfrmmessage.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// The numbers of the catalogue's "appmessageN" entries, in the file's order.
QList<int> catalogueNumbers(const QString& path) {
    // A catalogue that cannot be opened gives an empty list, so no message is drawn.
    QList<int> numbers;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return numbers;
    static const QRegularExpression entry(QStringLiteral("^appmessage(\\d+)$"));
    QXmlStreamReader xml(&file);
    int depth = 0;
    // A parse error also ends the loop, and the numbers read up to there are kept.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        // Each start tag is counted, even one that is then skipped, to stay in step with the end
        // tags. The root is depth 1, its children are 2, and anything deeper is no entry.
        if (++depth != 2)
            continue;
        const QRegularExpressionMatch match = entry.match(xml.name().toString());
        // Compared as numbers: "appmessage7" and "appmessage07" are both 7 and are listed once.
        if (match.hasMatch() && !numbers.contains(match.captured(1).toInt()))
            numbers.append(match.captured(1).toInt());
    }
    return numbers;
}

} // namespace

void showMessages(PreviewKit& kit, const ShotSink& sink) {
    for (const int number : catalogueNumbers(kit.context.MessageFile)) {
        TUserMessages record;
        if (ReadAppMessage(number, kit.context.MessageFile, kit.context, record) !=
            AppMessageRead::Read)
            continue;
        TfrmMessage dialog;
        dialog.setMessage(record);
        dialog.show();
        const QString name = QStringLiteral("message %1").arg(number);
        // The name doubles as the source, which ShotMisfits extends with an element, as in
        // "message 7 MessageBody".
        sink({QStringLiteral("message"), name, QStringLiteral("temop.xml"), name, {}}, &dialog);
    }
}
