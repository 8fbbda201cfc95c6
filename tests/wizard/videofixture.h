#pragma once

#include "pc/tnetworkcardinfo.h"
#include "router/routersession.h"
#include "router/ttestresults.h"
#include "tests/startup/kitfixture.h"
#include "tests/support/appcontextfixture.h"

#include <functional>
#include <memory>

#include <QStringList>

class TfrmWizzard;

// Answers as `script` does, and also tells which page was current when each information note
// came up.
class NotePresenter final : public MessagePresenter {
public:
    explicit NotePresenter(ScriptedPresenter& answers)
        : script(answers) {}

    MessageAnswer showAppMessage(int number) override { return script.showAppMessage(number); }
    void showWhatsThisOfMessage(int number) override { script.showWhatsThisOfMessage(number); }
    bool askRetryCancel(const QString& text) override { return script.askRetryCancel(text); }
    void showSystemMessage(const QString& caption, const QString& text) override;
    bool askSystemYesNo(const QString& caption, const QString& text) override {
        return script.askSystemYesNo(caption, text);
    }
    void showInformation(const QString& caption, const QString& title,
                         const QString& text) override;

    ScriptedPresenter& script;
    // Asked for the current page's name as each note or system message comes up.
    std::function<QString()> currentPage;
    QStringList pagesAtNotes;
    QStringList pagesAtSystemMessages;
};

// The wizard on a copy of the demo kit whose Videos folder holds clips drawn for the test: one
// second each for the package video and hardware videos 1 and 2, three seconds for video 3.
// The context's presenter is `notes`, over the fixture's scripted answers.
class VideoFixture : public AppContextFixture {
public:
    VideoFixture();
    ~VideoFixture();

    // Draws the clips into `folder` once for all tests; false when they could not be drawn.
    static bool drawClips(const QString& folder);
    // Puts the clips of `folder` in the kit's Videos folder.
    void useClips(const QString& folder);
    // Shows the wizard and goes on with Next from the welcome page to `page`.
    void showWizardAt(const QString& page);
    // Sets `key` of [section] in the kit's setup.ini.
    void setIni(const QString& section, const QString& key, const QString& value);
    QString videosDir() const { return kit.path(QStringLiteral("Videos/")); }

    KitFixture kit;
    NotePresenter notes{presenter};
    RouterSession session{pacer};
    TTestResults logonResult;
    NetworkCardTable cards;
    std::unique_ptr<TfrmWizzard> wizard;
    QList<int> programEnds;
};
