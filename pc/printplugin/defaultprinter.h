#pragma once

#include "pc/reportprinter.h"

#include <QObject>

// The plug-in that prints the PC report on Qt's default printer.
class DefaultPrinterPlugin final : public QObject, public ReportPrinter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RoutewiseReportPrinter_iid)
    Q_INTERFACES(ReportPrinter)

public:
    bool printOnDefaultPrinter(const QTextDocument& document) override;
};
