// Changes one adapter as the wizard's set-up or linkwell's save does, with checkpoints that roll
// back after SECONDS, against the NetworkManager on the bus BUS; the checkpoint test kills it
// half-way through.
//     nmcheckpointprobe BUS DESCRIPTION SECONDS wizard ROUTER_IP
//         the wizard's set-up button, answered Yes; it ends when the set-up has
//     nmcheckpointprobe BUS DESCRIPTION SECONDS linkwell ADDRESS
//         linkwell's fixed address for the adapter; it then waits to be killed

#include "linkwell/linkwellpc.h"
#include "pc/networkcards.h"
#include "pc/networkcardsetupflow.h"
#include "platform/networkmanagerbackend.h"
#include "platform/pacer.h"
#include "tests/pc/fakenetworkcardpage.h"
#include "tests/support/recordingprogress.h"
#include "tests/support/scriptedpresenter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

// The set-up's waits at a quarter of their length, with the event loop running through them.
class QuickPacer final : public Pacer {
public:
    void processMessages() override { QCoreApplication::processEvents(); }
    void sleep(int ms) override {
        QEventLoop loop;
        QTimer::singleShot(ms / 4, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

int runWizardSetup(NetworkManagerBackend& backend, const QString& card, int seconds,
                   const QString& routerIp) {
    QuickPacer pacer;
    RecordingProgress progress;
    ScriptedPresenter presenter;
    presenter.queueAnswer(MessageAnswer::Yes);
    NetworkCardTable table;
    BuildNetworkCardTable(backend, ListNetworkCards(backend), table);
    TNetworkCardInfo selected;
    FakeNetworkCardPage page;
    page.chosen = card;
    NetworkCardSetup setup{backend,  pacer,    progress, presenter, table,
                           selected, routerIp, false,    seconds};
    ShowChosenNetworkCard(page, setup);
    SetUpChosenNetworkCard(page, setup);
    return page.networkStepDone ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6)
        return 2;
    NetworkManagerBackend backend(QDBusConnection::connectToBus(args[1], QStringLiteral("probe")),
                                  NetworkManagerBackend::Options{true});
    const QString card = args[2];
    const int seconds = args[3].toInt();
    if (args[4] == QLatin1String("wizard"))
        return runWizardSetup(backend, card, seconds, args[5]);
    QuickPacer pacer;
    LinkwellPc pc = realLinkwellPc(backend, pacer, seconds);
    if (pc.setAddress(args[5], {}, QStringLiteral("255.255.255.0"), card) != kNetworkSetupSuccess)
        return 1;
    return app.exec();
}
