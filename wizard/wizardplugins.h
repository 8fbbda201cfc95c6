#pragma once

class VideoPlayerFactory;
class WebViewFactory;

// The wizard's plug-ins (see programPlugin), loaded the first time a page asks for one. nullptr
// when it is missing or cannot be loaded: the page then shows its plain form.
VideoPlayerFactory* videoPlayerPlugin();
WebViewFactory* webViewPlugin();
