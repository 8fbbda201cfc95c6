/*
 * Loads the printing plug-in by name and casts its object to ReportPrinter; the cast gives nullptr
 * for any other kind of object.
 */
#include "pc/reportprinter.h"

#include "platform/programplugin.h"

ReportPrinter* reportPrinterPlugin() {
    return qobject_cast<ReportPrinter*>(programPlugin(QStringLiteral("rw_reportprinter")));
}
