#pragma once

#include "config/appcontext.h"
#include "tests/support/memorysecretstore.h"
#include "tests/support/recordingpacer.h"
#include "tests/support/recordingprogress.h"
#include "tests/support/scriptednetworkbackend.h"
#include "tests/support/scriptedpresenter.h"

#include <QTemporaryDir>

// The context a main makes, over the seams' test forms: the recording pacer, scripted answers,
// recorded progress, a keyring in memory, a scripted network set-up and a private TempDir. The
// settings key is the demo kit's; which setup.ini and kit folders it reads is the test's choice.
// A test that needs another form of a seam points the context at its own.
class AppContextFixture {
public:
    explicit AppContextFixture(int scaleDivisor = 100);
    AppContextFixture(const AppContextFixture&) = delete;
    AppContextFixture& operator=(const AppContextFixture&) = delete;

    // setup.ini read from `path`.
    void useIni(const QString& path);
    // The folders of the kit in `folder` as the start-up sets them, its setup.ini among them.
    void useKit(const QString& folder);
    // A context as a new run starts with it, over the same setup.ini and folders; what the
    // pacer and the presenter recorded is forgotten, and the PC has no network adapters.
    void reset();

    QTemporaryDir temp;
    RecordingPacer pacer;
    ScriptedPresenter presenter;
    RecordingProgress progress;
    MemorySecretStore secrets;
    ScriptedNetworkBackend network;
    AppContext context;

private:
    void wireSeams();
};
