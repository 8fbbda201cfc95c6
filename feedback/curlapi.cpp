#include "feedback/curlapi.h"

#include <QLibrary>
#include <QtGlobal>

namespace {

template <typename Function> bool resolve(QLibrary& library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

bool resolveAll(QLibrary& library, CurlApi& api) {
    return resolve(library, "curl_global_init", api.global_init) &&
           resolve(library, "curl_easy_init", api.easy_init) &&
           resolve(library, "curl_easy_setopt", api.easy_setopt) &&
           resolve(library, "curl_easy_cleanup", api.easy_cleanup) &&
           resolve(library, "curl_mime_init", api.mime_init) &&
           resolve(library, "curl_mime_free", api.mime_free) &&
           resolve(library, "curl_mime_addpart", api.mime_addpart) &&
           resolve(library, "curl_mime_data", api.mime_data) &&
           resolve(library, "curl_mime_filedata", api.mime_filedata) &&
           resolve(library, "curl_mime_filename", api.mime_filename) &&
           resolve(library, "curl_mime_type", api.mime_type) &&
           resolve(library, "curl_mime_encoder", api.mime_encoder) &&
           resolve(library, "curl_mime_headers", api.mime_headers) &&
           resolve(library, "curl_slist_append", api.slist_append) &&
           resolve(library, "curl_slist_free_all", api.slist_free_all) &&
           resolve(library, "curl_multi_init", api.multi_init) &&
           resolve(library, "curl_multi_add_handle", api.multi_add_handle) &&
           resolve(library, "curl_multi_remove_handle", api.multi_remove_handle) &&
           resolve(library, "curl_multi_cleanup", api.multi_cleanup) &&
           resolve(library, "curl_multi_perform", api.multi_perform) &&
           resolve(library, "curl_multi_poll", api.multi_poll) &&
           resolve(library, "curl_multi_info_read", api.multi_info_read);
}

const CurlApi* load() {
    // The library's ABI version, as the package installs it; kept loaded for the process.
    static QLibrary library(QStringLiteral("curl"), 4);
    static CurlApi api{};
    if (!library.load()) {
        qWarning("Mail cannot be sent: libcurl could not be loaded (%s). Install libcurl4.",
                 qPrintable(library.errorString()));
        return nullptr;
    }
    if (!resolveAll(library, api)) {
        qWarning("Mail cannot be sent: libcurl lacks a call it needs (%s).",
                 qPrintable(library.errorString()));
        return nullptr;
    }
    return &api;
}

} // namespace

const CurlApi* loadCurlApi() {
    static const CurlApi* const api = load();
    return api;
}
