#pragma once

#include "tests/support/appcontextfixture.h"

#include <QString>
#include <QTemporaryDir>

// What a feedback form needs to run: the demo kit's setup.ini with the relay and the
// number of questions of the test's choosing, an empty scratch folder (TempDir), scripted answers.
class FormFixture : public AppContextFixture {
public:
    // `totalQuestions` replaces the kit's value; an empty one drops the key.
    explicit FormFixture(const QString& relayHost,
                         const QString& totalQuestions = QStringLiteral("3"));

    // What is left in the scratch folder.
    QStringList scratchFiles() const;

    // Holds the setup.ini.
    QTemporaryDir folder;
};

// A loopback address where nothing listens, so that connecting is refused.
QString refusingRelayHost();
