#pragma once

#include "config/appcontext.h"
#include "tests/support/recordingpacer.h"
#include "tests/support/scriptedpresenter.h"

#include <QString>
#include <QTemporaryDir>

// What a feedback form needs to run: the demo kit's setup.ini with the relay and the
// number of questions of the test's choosing, an empty scratch folder, scripted answers.
class FormFixture {
public:
    // `totalQuestions` replaces the kit's value; an empty one drops the key.
    explicit FormFixture(const QString& relayHost,
                         const QString& totalQuestions = QStringLiteral("3"));

    // What is left in the scratch folder.
    QStringList scratchFiles() const;

    QTemporaryDir folder;
    ScriptedPresenter presenter;
    RecordingPacer pacer;
    AppContext context;
};

// A loopback address where nothing listens, so that connecting is refused.
QString refusingRelayHost();
