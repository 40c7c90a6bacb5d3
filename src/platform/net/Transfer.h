#pragma once

#include "platform/Http.h"

#include <curl/curl.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace platform {

/// One request on its way, through all its redirects.
class Transfer {
public:
    /// How often a request that failed before any of it was sent goes out again on a new connection.
    static constexpr int RESENDS_UNSENT = 2;

    Transfer(HttpRequest request, std::filesystem::path caFile);

    CURL* Handle() const { return handle.get(); }
    const HttpResponse& Response() const { return response; }

    /// Readies the handle for the next hop. False when the request cannot be sent: the response then says why.
    bool Prepare();
    /// Takes the result of a hop. True when a redirect, or a request that never left, asks for another.
    bool Finish(CURLcode result);

private:
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* self);

    bool BuildHeaders();
    bool Redirect(const std::string& target);
    void Fail(HttpError error, std::string text);

    HttpRequest request;
    std::filesystem::path caFile;
    HttpResponse response;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    int redirects = 0;
    int resends = 0;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
};

} // namespace platform
