#pragma once

#include <QString>

class QTextBrowser;
class QWidget;

// Opens a rendered help page in a view. The page is always the same file, so it is loaded afresh
// every time; an empty path leaves the view as it is.
void OpenHelpPage(QTextBrowser* view, const QString& path);

// A help view as the help windows show it: no frame, white, links open nothing outside.
QTextBrowser* MakeHelpView(const char* name, QWidget* parent);
