#pragma once

#include "pc/networksetup.h"
#include "pc/tnetworkcardinfo.h"
#include "platform/appmessages.h"

#include <optional>

#include <QString>

class MessagePresenter;
class NetworkBackend;
class Pacer;
class Progress;

// The network page's controls, as the adapter set-up shows and reads them.
class NetworkCardPage {
public:
    enum class ValueLabel { ConnectionName, CardStatus, CardIPAddress, DHCPStatus, DHCPServer };
    enum class Colour { Unchanged, Green, Red };

    virtual ~NetworkCardPage() = default;

    // The text of the chosen entry of the adapter list; none when nothing is chosen.
    virtual std::optional<QString> chosenCard() const = 0;
    virtual void setSetupButtonEnabled(bool enabled) = 0;
    virtual void showValue(ValueLabel label, const QString& text, Colour colour) = 0;
    virtual bool isNextEnabled() const = 0;
    virtual void enableNext() = 0;
    // A sentence for the page itself, below its information (not a message box).
    virtual void showNote(const QString& text) = 0;
    // Covers the page with a panel that shows `text`.
    virtual void showCoveringText(const QString& text) = 0;
    // The hourglass cursor while the set-up waits.
    virtual void setBusy(bool busy) = 0;
    virtual void setNetworkStepDone() = 0;
    // The user declined the set-up: the program ends.
    virtual void endProgram() = 0;
};

// What the set-up works with besides the page.
struct NetworkCardSetup {
    NetworkBackend& backend;
    Pacer& pacer;
    Progress& progress;
    MessagePresenter& presenter;
    const NetworkCardTable& table;
    // The adapter chosen in the list, re-read whenever it may have changed.
    TNetworkCardInfo& selectedNetworkCard;
    QString routerIP;
    bool helpDeskMode = false;
    // The adapter's previous set-up comes back this long after a program that died during
    // the set-up; tests shorten it.
    int checkpointSeconds = kNetworkCheckpointSeconds;
};

// Messages of the set-up.

// The adapter list's change: reads the chosen adapter and shows its values. A network service
// that does not answer is said on the page.
void ShowChosenNetworkCard(NetworkCardPage& page, NetworkCardSetup& setup);

// The set-up button: switches the chosen adapter on, to automatic addresses and DNS, and waits
// for the router's lease. Success completes the network step. A failure shows
// AdapterSetupIncomplete and the adapter's present values, says on the page why the PC's network
// could not be changed (when the system said why) and enables Next: the user may set the card up by
// hand and go on.
void SetUpChosenNetworkCard(NetworkCardPage& page, NetworkCardSetup& setup);
