#include "messages/appmessagereader.h"

#include "messages/dataxmlfile.h"
#include "messages/messagetext.h"
#include "messages/messagevariables.h"

#include <QStringList>

TUserMessageType MessageTypeOf(const QString& word) {
    static const QStringList words = {QStringLiteral("tmError"), QStringLiteral("tmInfo"),
                                      QStringLiteral("tmConferm"), QStringLiteral("tmWarning")};
    const int index = IndexOfText(word, words);
    return index < 0 ? TUserMessageType::tmError : static_cast<TUserMessageType>(index);
}

TUserMessageButtons MessageButtonsOf(const QString& tokens) {
    static const QStringList known = {
        QStringLiteral("[mbtnOK]"),     QStringLiteral("[mbtnNo]"),
        QStringLiteral("[mbtnYes]"),    QStringLiteral("[mbtnRetry]"),
        QStringLiteral("[mbtnCancel]"), QStringLiteral("[mbtnWhatsThis]"),
    };
    TUserMessageButtons buttons = 0;
    QString rest = tokens;
    while (true) {
        const qsizetype open = rest.indexOf(QLatin1Char('['));
        const qsizetype close = open < 0 ? -1 : rest.indexOf(QLatin1Char(']'), open);
        if (close < 0)
            return buttons;
        const int index = IndexOfText(rest.mid(open, close - open + 1), known);
        rest.remove(open, close - open + 1);
        if (index >= 0)
            buttons |= buttonBit(static_cast<TUserMessageButton>(index));
    }
}

AppMessageRead ReadAppMessage(int number, const QString& catalogPath, const AppContext& context,
                              TUserMessages& record) {
    record = TUserMessages{};
    QDomDocument document;
    const DataXmlLoad load = loadDataXmlFile(catalogPath, &document);
    if (load == DataXmlLoad::FileMissing)
        return AppMessageRead::FileMissing;
    if (load == DataXmlLoad::NotWellFormed)
        return AppMessageRead::NotWellFormed;
    const QDomElement message = numberedEntry(document, QStringLiteral("appmessage"), number);
    if (message.isNull())
        return AppMessageRead::MessageMissing;

    const auto text = [&message](const char* name) {
        return message.firstChildElement(QLatin1String(name)).text();
    };
    record.messageType = MessageTypeOf(text("MessageType"));
    record.buttons = MessageButtonsOf(text("MessageBottons"));
    record.heading = text("MessageHeading");
    record.description = text("MessageDescription");
    record.body = SplitMessageLines(text("MessageBody"), context);
    record.whatsThis = SplitMessageLines(text("WhatsThis"), context);
    record.whatsThisDescription = text("WhatsThisMessageDescription");
    return AppMessageRead::Read;
}

QString DescribeUnreadMessage(AppMessageRead outcome, int number, const QString& catalogPath) {
    const QString subject = QStringLiteral("Message %1 could not be shown").arg(number);
    switch (outcome) {
    case AppMessageRead::FileMissing:
        return subject + QStringLiteral(": the message file %1 is missing or cannot be opened.")
                             .arg(catalogPath);
    case AppMessageRead::NotWellFormed:
        return subject + QStringLiteral(": the message file %1 is damaged (not well-formed XML).")
                             .arg(catalogPath);
    case AppMessageRead::MessageMissing:
        return subject +
               QStringLiteral(": the message file %1 does not contain it.").arg(catalogPath);
    case AppMessageRead::Read:
        break;
    }
    return {};
}
