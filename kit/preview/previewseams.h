#pragma once

#include "linkwell/linkwellmessages.h"
#include "platform/messagepresenter.h"
#include "platform/networkbackend.h"
#include "platform/pacer.h"
#include "platform/progress.h"
#include "platform/shell.h"

// The seams of a preview: nothing waits, asks, starts or shows beyond the window drawn.

// Processes pending events so forms lay out, and never sleeps.
class StillPacer final : public Pacer {
public:
    void processMessages() override;
    void sleep(int) override {}
};

// Every question is answered as a user going forward would: OK, Yes, Retry never.
class QuietPresenter final : public MessagePresenter {
public:
    MessageAnswer showAppMessage(int) override { return MessageAnswer::Yes; }
    void showWhatsThisOfMessage(int) override {}
    bool askRetryCancel(const QString&) override { return false; }
    void showSystemMessage(const QString&, const QString&) override {}
    bool askSystemYesNo(const QString&, const QString&) override { return true; }
};

// Starts nothing: a preview never leaves its windows.
class IdleShell final : public Shell {
public:
    ShellStart open(const QString&, const QStringList&) override { return refused(); }
    ShellStart openElevated(const QString&, const QStringList&) override { return refused(); }
    ShellStart startAndWait(const QString&, const QStringList&) override { return refused(); }

private:
    static ShellStart refused() { return {false, QStringLiteral("not started in a preview")}; }
};

class QuietLinkwellMessages final : public LinkwellMessages {
public:
    void show(Kind, const QString&, const QString&) override {}
};

// A PC without wired adapters: no page finds one to set up or to reach a router through.
class NoNetwork final : public NetworkBackend {
public:
    QList<NetworkAdapterListing> listWiredAdapters() override { return {}; }
    std::optional<NetworkAdapterFacts> readAdapter(const QString&) override { return {}; }
};
