#include "app/discstart/discstartmessages.h"

#include "app/discstart/discstartstartup.h"
#include "config/mainsettings.h"

QString DiscstartAppTitle() {
    return QStringLiteral("Main Menu");
}

AppContext DiscstartMessageContext(const TDiscstartGlobals& globals) {
    AppContext context;
    context.RegKeyName = globals.RegKeyName;
    context.InstallDir = globals.InstallDir;
    context.ImagesDir = globals.ImagesDir;
    context.VideosDir = globals.VideosDir;
    context.MessageFile = globals.MessageFile;
    context.setupIni = globals.setupIni;
    context.registryKey = globals.registryKey;
    context.CDDrive = globals.registryKey.readString(QStringLiteral("CDDrive"));
    context.HelpDeskMode = globals.HelpDeskMode;
    context.AppTitle = DiscstartAppTitle();
    ReadMainTexts(context);
    return context;
}
