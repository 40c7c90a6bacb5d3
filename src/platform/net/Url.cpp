/*
 * Judges addresses with curl's own parser. Origin::Of reduces an address to its lowercase scheme,
 * host and port, and the checks for base addresses and openable ones build on it.
 */
#include "platform/net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace platform {
namespace {

bool HasSpaceOrControl(std::string_view text)
{
    // Read as unsigned, bytes of 0x80 and above are not negative and so do not count as control
    // characters.
    return std::ranges::any_of(text, [](unsigned char letter) { return letter <= ' ' || letter == '\x7f'; });
}

std::string Component(CURLU* url, CURLUPart which)
{
    char* text = nullptr;
    // The default port is filled in, so an https address without a port equals one that names 443.
    curl_url_get(url, which, &text, CURLU_DEFAULT_PORT);
    std::string component = text != nullptr ? text : "";
    curl_free(text);
    std::ranges::transform(component, component.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return component;
}

} // namespace

std::optional<Origin> Origin::Of(const std::string& url)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (HasSpaceOrControl(url) || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    Origin origin{Component(parsed.get(), CURLUPART_SCHEME), Component(parsed.get(), CURLUPART_HOST),
                  Component(parsed.get(), CURLUPART_PORT)};
    return origin.IsSecure() || origin.scheme == "http" ? std::optional(origin) : std::nullopt;
}

bool Origin::IsLoopback() const
{
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        // The shift leaves the first of the four numbers, so the whole 127 block counts as
        // loopback.
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

std::optional<std::string> ParseBaseAddress(std::string text)
{
    const auto origin = Origin::Of(text);
    // A path appended after a query or fragment would become part of it.
    if (!origin || !origin->IsSecure() || text.find_first_of("?#") != std::string::npos) {
        return std::nullopt;
    }
    text.erase(text.find_last_not_of('/') + 1);
    return text;
}

bool IsOpenableUrl(const std::string& url)
{
    return Origin::Of(url) || (url.starts_with("mailto:") && !HasSpaceOrControl(url));
}

} // namespace platform
