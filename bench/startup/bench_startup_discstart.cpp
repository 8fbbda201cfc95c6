// The disc launcher's start-up as its main runs it, up to its menu window on the screen. Run it
// in an operator kit folder whose product the settings key marks installed.

#include "app/discstart/discstartrun.h"
#include "app/discstart/unitdiscstartmain.h"
#include "bench/startup/firstpaint.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ExitOnFirstPaint<TfrmDiscstartMain> exitOnPaint;
    app.installEventFilter(&exitOnPaint);
    return RunDiscstart();
}
