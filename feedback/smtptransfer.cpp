#include "feedback/smtptransfer.h"

#include "feedback/curlapi.h"
#include "platform/pacer.h"

#include <memory>

namespace {

// How long one pass waits for the relay before it looks at the window again.
constexpr int kPassMs = 30;

struct MultiCleanup {
    void operator()(CURLM* multi) const { curl().multi_cleanup(multi); }
};
using MultiHandle = std::unique_ptr<CURLM, MultiCleanup>;

CURLcode finishedResult(CURLM* multi) {
    int queued = 0;
    while (CURLMsg* message = curl().multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE)
            return message->data.result;
    }
    return CURLE_FAILED_INIT;
}

CURLcode runPasses(CURLM* multi, Pacer& pacer) {
    int running = 1;
    while (running > 0) {
        if (curl().multi_perform(multi, &running) != CURLM_OK)
            return CURLE_FAILED_INIT;
        if (running == 0)
            break;
        pacer.processMessages();
        if (curl().multi_poll(multi, nullptr, 0, kPassMs, nullptr) != CURLM_OK)
            return CURLE_FAILED_INIT;
    }
    return finishedResult(multi);
}

} // namespace

bool curlReady() {
    static const bool ready =
        loadCurlApi() != nullptr && curl().global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

CURLcode runCurlTransfer(CURL* easy, Pacer& pacer) {
    MultiHandle multi(curl().multi_init());
    if (!multi || curl().multi_add_handle(multi.get(), easy) != CURLM_OK)
        return CURLE_FAILED_INIT;
    const CURLcode result = runPasses(multi.get(), pacer);
    curl().multi_remove_handle(multi.get(), easy);
    return result;
}
