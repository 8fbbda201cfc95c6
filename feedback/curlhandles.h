#pragma once

#include "feedback/curlapi.h"

#include <memory>
#include <utility>

#include <QByteArray>

struct CurlEasyCleanup {
    void operator()(CURL* easy) const { curl().easy_cleanup(easy); }
};
using CurlEasy = std::unique_ptr<CURL, CurlEasyCleanup>;

struct CurlMimeFree {
    void operator()(curl_mime* mime) const { curl().mime_free(mime); }
};
using CurlMime = std::unique_ptr<curl_mime, CurlMimeFree>;

// A libcurl string list that frees itself; libcurl copies each line it is given.
class CurlList {
public:
    CurlList() = default;
    CurlList(const CurlList&) = delete;
    CurlList& operator=(const CurlList&) = delete;
    ~CurlList() {
        if (m_list != nullptr)
            curl().slist_free_all(m_list);
    }

    bool append(const QByteArray& line) {
        curl_slist* grown = curl().slist_append(m_list, line.constData());
        if (grown == nullptr)
            return false;
        m_list = grown;
        return true;
    }
    curl_slist* get() const { return m_list; }
    // For a receiver that takes ownership.
    curl_slist* release() { return std::exchange(m_list, nullptr); }

private:
    curl_slist* m_list = nullptr;
};
