/*
 * Prints a text document at high resolution on the system's default printer, and returns false
 * before printing when there is none.
 */
#include "pc/printplugin/defaultprinter.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

bool DefaultPrinterPlugin::printOnDefaultPrinter(const QTextDocument& document) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        return false;
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    document.print(&printer);
    return true;
}
