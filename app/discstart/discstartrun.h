#pragma once

// The launcher's run once its application object is up: the start-up, then the menu window until
// it closes. The exit code of the program.
int RunDiscstart();
