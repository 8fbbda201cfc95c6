/*
 * Looks up one numbered topic in a help file and writes its HTML to a page in the temporary
 * folder. The number kept in the context spares a repeated request the reading and writing.
 */
#include "messages/helptopic.h"

#include "config/appcontext.h"
#include "messages/dataxmlfile.h"
#include "platform/tempdir.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

QString helpDeskFile(const QString& name) {
    return QDir::current().filePath(QStringLiteral("HelpDesk/") + name);
}

QString removeFirst(const QString& text, const QString& marker) {
    const qsizetype at = text.indexOf(marker);
    if (at < 0)
        return text;
    return text.left(at) + text.mid(at + marker.size());
}

QString elementXml(const QDomElement& element) {
    QString xml;
    QTextStream stream(&xml);
    // An indent of -1 adds no whitespace, so the page's own spacing survives.
    element.save(stream, -1);
    return xml;
}

} // namespace

// Without the markers, HTML that the XML carried as a comment becomes visible page content.
QString UnwrapHelpPage(const QString& htmlDataXml) {
    return removeFirst(removeFirst(htmlDataXml, QStringLiteral("<!--")), QStringLiteral("-->"));
}

QString ReadHelpTopic(int number, const QString& helpFilePath, AppContext& context) {
    if (number == context.LastHelpTopic)
        return {};
    // Recorded before anything can fail, so an unreadable topic is not tried again until another
    // number is asked for.
    context.LastHelpTopic = number;
    if (context.TempDir.isEmpty())
        return {};

    QDomDocument document;
    if (loadDataXmlFile(helpFilePath, &document) != DataXmlLoad::Loaded)
        return {};
    const QDomElement htmlData = numberedEntry(document, QStringLiteral("helpmessage"), number)
                                     .firstChildElement(QStringLiteral("htmldata"));
    // Covers both a missing topic and a topic without this element, since a child of a null
    // element is null too.
    if (htmlData.isNull())
        return {};

    const QString page = context.TempDir + QStringLiteral("temp.html");
    QFile::remove(page);
    const QString text = UnwrapHelpPage(elementXml(htmlData)) + QStringLiteral("\r\n");
    // The private TempDir; a link planted at the name is not followed.
    if (!writePrivateFile(page, text.toUtf8()))
        return {};
    return page;
}

QString WizardHelpFile() {
    return helpDeskFile(QStringLiteral("wizardHelp.xml"));
}

QString UtilHelpFile() {
    return helpDeskFile(QStringLiteral("utilHelp.xml"));
}
