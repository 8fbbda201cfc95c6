#pragma once

#include "tests/startup/kitfixture.h"
#include "tests/support/appcontextfixture.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QString>
#include <QWidget>

// Every window of the suite opened as the programs open it, over the demo kit, for tests that
// look at each of them.
// Keeps what a window needs alive while it is walked.
struct OpenWindow {
    OpenWindow() = default;
    OpenWindow(std::shared_ptr<void> keepAlive, QWidget* shown, ScriptedPresenter* asks = nullptr,
               std::function<bool()> home = {})
        : keep(std::move(keepAlive))
        , window(shown)
        , presenter(asks)
        , atHome(std::move(home)) {}

    std::shared_ptr<void> keep;
    QWidget* window = nullptr;
    // Where the window's questions go.
    ScriptedPresenter* presenter = nullptr;
    // For a window whose Escape goes back: whether it stands where it goes back to.
    std::function<bool()> atHome;
};

using Opener = std::function<OpenWindow()>;

OpenWindow logonDialog();
// The utility window with the page of menu item `item` open (the main menu when empty).
OpenWindow utilityPage(const char* item);
// The network key's code window over the utility's wireless page.
OpenWindow wifiCode();
// The wizard after `nexts` clicks on Next from its welcome page, with only `pages` enabled
// when given.
OpenWindow wizardPage(int nexts, const QStringList& pages = {});
// Message `number` of the demo kit's catalogue in the message dialog.
OpenWindow catalogueMessage(int number);
// The progress window as the wizard's last page shows it while the router saves.
OpenWindow savingProgress();
OpenWindow messageDialog();
// The launcher on its main page, or on the sub-page of its first entry.
OpenWindow launcher(bool subPage);
OpenWindow linkwellLogon();
OpenWindow linkwellAdvanceSettings();
OpenWindow linkwellMain();
// The feedback form in `mode`: the questionnaire, the help-desk page, or the notice.
OpenWindow feedbackForm(const QString& mode);
OpenWindow pcReport();
OpenWindow contactInfo();
// The wizard's video page, as a play button opens it.
OpenWindow wizardVideo();

// Every window and page above by name, as the tests that look at each of them walk them.
std::vector<std::pair<const char*, Opener>> everyWindow();

// A copy of the demo kit and a context that reads its setup.ini.
struct KitContext {
    KitContext() { app.useIni(kit.path(QStringLiteral("setup.ini"))); }

    KitFixture kit;
    AppContextFixture app;
};

// A companion window over a context of the demo kit.
template <typename Window> OpenWindow kitWindow() {
    struct Parts : KitContext {
        std::unique_ptr<Window> form;
    };
    auto parts = std::make_shared<Parts>();
    parts->form = std::make_unique<Window>(parts->app.context);
    return {parts, parts->form.get(), &parts->app.presenter};
}

template <typename Window> OpenWindow plainWindow() {
    auto form = std::make_shared<Window>();
    return {form, form.get()};
}
