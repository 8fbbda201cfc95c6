#include "app/routewise-cli/kitcheckcommand.h"

#include "app/routewise-cli/cliarguments.h"
#include "app/routewise-cli/clirun.h"
#include "app/routewise-cli/kitcheck.h"
#include "app/routewise-cli/kitcheckoutput.h"

#include <QFileInfo>
#include <QTextStream>

int runKitCheck(const CliRequest& request, CliEnvironment& environment) {
    KitCheckReport report = checkKit(request.checkedKitDir);
    if (QFileInfo(request.checkedKitDir).isDir())
        checkKitFits(request.checkedKitDir, report);
    if (request.json)
        environment.out << QString::fromUtf8(kitReportJson(report));
    else
        environment.out << kitReportText(report);
    environment.out.flush();
    return report.clean() ? 0 : 1;
}
