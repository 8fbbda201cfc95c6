#pragma once

#include <QObject>
#include <QString>

class VideoPlayerFactory;
class WebViewFactory;

// The wizard's plug-ins, loaded the first time a page asks for one and kept for the process.
// Each is looked for in the install's plug-in folder beside the program's own, then in Qt's
// library paths (the program's folder among them). nullptr when it is missing or cannot be
// loaded: the page then shows its plain form.
VideoPlayerFactory* videoPlayerPlugin();
WebViewFactory* webViewPlugin();

// The root object of plug-in `name` ("rw_videoplayer"), or nullptr; the answer is kept.
QObject* wizardPlugin(const QString& name);
