#pragma once

#include <QString>

struct AppContext;

// Renders topic `number` of the help file to TempDir + "temp.html" and returns that path.
// Returns an empty text and renders nothing when `number` is the topic rendered last
// (context.LastHelpTopic, by number only), or when the file or topic cannot be read.
QString ReadHelpTopic(int number, const QString& helpFilePath, AppContext& context);

// The topic's "htmldata" element as XML text, its first "<!--" and then its first "-->" removed.
QString UnwrapHelpPage(const QString& htmlDataXml);

// The help files, looked up under the current directory.
QString WizardHelpFile();
QString UtilHelpFile();
