#pragma once

class VideoPlayerFactory;
class WebViewFactory;

// The wizard's plug-ins (see programPlugin), loaded the first time a page asks for one. nullptr
// when it is missing or cannot be loaded: the page then shows its plain form.
VideoPlayerFactory* videoPlayerPlugin();
WebViewFactory* webViewPlugin();

// Called before the application object: asks for the program-wide shared graphics context the
// line-check page's browser engine draws through, which the engine otherwise warns about at
// every page. The context itself is only made with the first web view (see the plug-in), so a
// start that never shows the page pays nothing for it.
void ReserveWebViewContext();
