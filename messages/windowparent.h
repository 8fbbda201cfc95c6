#pragma once

class QWidget;

// A window made without a parent (the progress window, a message the program asks outside any
// window) is made transient for the window the user is in: the active one, else the program's
// first visible main window. The window system then keeps it over that window and, where the
// program cannot place windows itself (Wayland), places it with it. Call before the window shows.
void StayWithOpenWindow(QWidget* window);

// The same for a window that takes no input (the progress window). Where the window system
// places a window made transient for another as it likes (Wayland; some compositors put it
// anywhere), it becomes a popup of that window instead, which the program places itself:
// centred over it. Elsewhere the window stays where the program moved it.
void FloatOverOpenWindow(QWidget* window);
