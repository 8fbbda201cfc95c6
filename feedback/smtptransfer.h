#pragma once

#include <curl/curl.h>

class Pacer;

// Runs a prepared transfer to its end on this thread. Between the turns of the transfer
// the pacer processes window messages, so the window stays alive; the transfer's own
// time-outs bound the whole wait.
CURLcode runCurlTransfer(CURL* easy, Pacer& pacer);

// Loads libcurl and starts it, once, on first use; false when it is missing or could not
// start.
bool curlReady();
