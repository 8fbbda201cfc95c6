#pragma once

#include <QString>

// Copies the picture tree InstallDir + "HelpDesk/Images" to TempDir + "Images", so the pictures
// that rendered help pages name by relative paths resolve beside "temp.html". False when a file
// could not be copied; the others are copied all the same.
bool CopyHelpDeskImages(const QString& installDir, const QString& tempDir);
