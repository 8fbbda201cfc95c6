#include "app/discstart/discstartstartup.h"
#include "app/discstart/launcherstyle.h"
#include "app/discstart/unitdiscstartmain.h"
#include "platform/elevation.h"
#include "platform/messagepresenter.h"
#include "platform/processshell.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

namespace {

// Stands in until the catalogue's dialog is linked.
class BoxPresenter final : public MessagePresenter {
public:
    int showAppMessage(int number) override {
        QMessageBox::warning(nullptr, QStringLiteral("Main Menu"),
                             QStringLiteral("Message %1").arg(number));
        return 0;
    }
    void showWhatsThisOfMessage(int) override {}
    bool askRetryCancel(const QString&) override { return false; }
    void showSystemMessage(const QString& caption, const QString& text) override {
        QMessageBox::critical(nullptr, caption, text);
    }
    bool askSystemYesNo(const QString&, const QString&) override { return false; }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setStyle(new LauncherStyle);
    ProcessShell startApp;
    BoxPresenter presenter;

    TDiscstartGlobals globals;
    const TDiscstartStartup startup =
        StartDiscstart(QDir::currentPath(), RegistryKey::defaultBaseDir(), startApp, globals);
    if (startup.outcome == TDiscstartOutcome::Failed) {
        presenter.showSystemMessage(QStringLiteral("Main Menu"), startup.errorText);
        return 1;
    }
    if (startup.outcome == TDiscstartOutcome::InstallerStarted)
        return 0;

    TfrmDiscstartMain window(globals, startApp, presenter, IsVistaOrLater());
    window.ReadMenuTexts();
    window.show();
    return app.exec();
}
