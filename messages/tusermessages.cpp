#include "messages/tusermessages.h"

TUserMessages WhatsThisView(const TUserMessages& message) {
    TUserMessages view;
    view.messageType = TUserMessageType::tmInfo;
    view.buttons = MessageButtonSet::OK;
    view.heading = QStringLiteral("What's This");
    view.description = message.whatsThisDescription;
    view.body = message.whatsThis;
    return view;
}
