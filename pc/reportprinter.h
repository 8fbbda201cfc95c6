#pragma once

#include <QtPlugin>

class QTextDocument;

// The desktop's default printer. Its real form lives in a plug-in, so that the programs do not
// map Qt's printing library before their first window: the first Print loads it.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;

    // Prints `document` on the default printer, without a dialog. False when no printer is
    // installed.
    virtual bool printOnDefaultPrinter(const QTextDocument& document) = 0;
};

#define RoutewiseReportPrinter_iid "org.routewise.Pc.ReportPrinter/1"
Q_DECLARE_INTERFACE(ReportPrinter, RoutewiseReportPrinter_iid)

// The plug-in's printer, or nullptr when the plug-in cannot be loaded (logged).
ReportPrinter* reportPrinterPlugin();
