#pragma once

class Progress;
class RouterSession;

// The wait of the savers after their last command: 2000 ms, then `passes` passes of 1000 ms
// that move the bar (from `firstBarPosition` on) and look for "admin>". On the prompt the bar
// goes to 180 and the window closes after another 500 ms. False after the last pass.
bool waitForPromptAfterSave(RouterSession& session, Progress& progress, int passes,
                            int firstBarPosition);
