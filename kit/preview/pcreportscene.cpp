// The PC report for a PC that meets every requirement of the kit.
#include "kit/preview/previewkit.h"
#include "kit/preview/previewscenes.h"
#include "pc/pcqualification.h"
#include "pc/pcqualificationreport.h"
#include "pc/tfrmpcqualification.h"

#include <QScreen>

namespace {

// A PC the preview is the same for wherever it runs.
TPCQualificationInfo samplePc(const TPCRequirements& wanted) {
    TPCQualificationInfo pc;
    pc.osVersion = wanted.osVersions.value(0, QStringLiteral("12"));
    pc.osOk = true;
    pc.osName = QStringLiteral("Debian GNU/Linux ") + pc.osVersion;
    pc.cpuMHz = qMax(2400.0, wanted.cpuMHz);
    pc.cpuOk = true;
    pc.memoryMB = qMax(8000, wanted.memoryMB);
    pc.memoryOk = true;
    pc.freeSpaceMB = qMax(50000.0, wanted.diskMB);
    pc.diskOk = true;
    pc.adapterFound = true;
    pc.adapterName = QStringLiteral("Ethernet adapter");
    pc.tcpIpEnabled = true;
    pc.cdromFound = true;
    return pc;
}

} // namespace

void showPcReport(PreviewKit& kit, const ShotSink& sink) {
    const TPCRequirements wanted = ReadPCRequirements(kit.context.setupIni);
    const TPCQualificationInfo pc = samplePc(wanted);
    TfrmPCQualification report(kit.context);
    report.loadReport(PCQualificationReportLines(pc, wanted, ReadPCReportSettings(kit.context)));
    report.setVerdictText(PCQualificationVerdictText(pc));
    // Opened maximised; a screen without a desktop gives it the whole screen itself.
    report.showMaximized();
    if (const QScreen* screen = report.screen())
        report.setGeometry(screen->availableGeometry());
    sink({QStringLiteral("PC report"),
          QStringLiteral("every requirement met"),
          QStringLiteral("setup.ini"),
          QStringLiteral("[Minimum_PC_Requirements]"),
          {}},
         &report);
}
