#pragma once

#include "router/routerresult.h"

#include <utility>

#include <QList>
#include <QString>

class MessagePresenter;
class Progress;
class RouterSession;
struct RouterSettingsState;

// One line's group on the VoIP page as the user left it.
struct VoipLineEntry {
    bool shown = false;
    QString number;
    QString password;
};

// What the VoIP page's Submit hands over: both groups and the page's entry choices.
struct VoipSubmitInput {
    VoipLineEntry line1;
    VoipLineEntry line2;
    bool silenceSuppression = false;
    QString rtpPort;
};

// The box a refusal puts the focus into.
enum class VoipSubmitFocus { None, Number1, Password1, Password2 };

struct VoipSubmitResult {
    // Set when an input was refused or a question answered with anything but OK; the stores
    // made before it stand.
    VoipSubmitFocus focus = VoipSubmitFocus::None;
    // True when every store made was confirmed; false when one was not, or none was made.
    bool outcome = false;
    // The lines (1, 2) the router confirmed, and those it did not, with the reason.
    QList<int> storedLines;
    QList<std::pair<int, RouterOutcome>> failedLines;
};

// The two lines in order, each stored with its own SIP record of `records` as endpoint "1" or
// "2". A record never given (its settings dialog was not opened) first takes the endpoint's
// values from the router, so that the store keeps them; ports and refresh time the router leaves
// empty take the dialog's "5060", "3600" and "5060". A line shown with a number and no password
// asks VoipPasswordEmpty (OK stores it without one).
// Line 2 with both boxes empty gets factory SIP values and an empty number, which clears it on
// the router; a password without a number leaves line 2 alone. A session abandoned during line
// 1 (the user left) asks and sends nothing for line 2.
VoipSubmitResult SubmitVoipLines(RouterSession& session, Progress& progress,
                                 MessagePresenter& presenter, RouterSettingsState& records,
                                 const VoipSubmitInput& input);
