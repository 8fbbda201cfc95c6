#pragma once

#include <QString>

// The application title: what the program's windows that carry no caption of their own (the
// message windows) are titled as they show. Qt's display name would do the same, but the desktop
// then also appends it to every titled window's caption ("Logon — Quokka Broadband"), so it
// stays unset.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();
