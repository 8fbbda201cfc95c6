#pragma once

#include <QString>

class Pacer;

// Copies the tree of `source` into `target` (both ending in "/"), processing pending window
// messages once per entry. Files already in the target stay as they are; folders are made as
// needed. Links and entries that are neither folders nor regular files are left out. False when
// a folder could not be made or a file could not be copied.
bool CopyFolderTree(const QString& source, const QString& target, Pacer& pacer);

// The entry of `folder` whose name equals `name` without regard to case, with a trailing "/";
// `folder` + `name` + "/" when there is none.
QString folderIgnoringCase(const QString& folder, const QString& name);

// The start-up's copy of help-desk mode: the tree of `installDir` + "HelpDesk/Images" into
// `tempDir` + "Images/", a folder only the user can read (folder names compare without regard
// to case). Pictures already there stay. False when something could not be copied, or when the
// pictures' folder leads out of `installDir`.
bool CopyHelpDeskPictures(const QString& installDir, const QString& tempDir, Pacer& pacer);
