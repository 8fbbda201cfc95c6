#pragma once

#include <functional>

class QWidget;

// Runs `work` once `window` has painted for the first time, so that start-up work nobody waits
// for does not hold back the first picture on the screen. A window the desktop never exposes
// still gets it after `boundMs`. The work is dropped if the window goes first.
void RunAfterFirstPaint(QWidget* window, std::function<void()> work, int boundMs = 1000);
