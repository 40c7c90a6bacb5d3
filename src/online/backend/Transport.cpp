/*
 * Sends the backend's HTTP requests and turns their outcome into a call of the caller's callbacks.
 * `Send` first asks `RefusalOf` whether the request may go, and reports a refusal before it
 * returns. Otherwise the reply goes to `OnSuccess`, which decodes and delivers it, or to
 * `OnFailure`, which may mark the server offline. The path of a gated request stays in
 * `pendingRequests` from sending until the reply. `GetPicture` goes round these checks and shares
 * only the HTTP client and the timeout.
 */
#include "online/backend/Transport.h"

#include "core/app/ApplicationManager.h"
#include "core/util/Log.h"
#include "platform/Host.h"
#include "player/PlayerData.h"

namespace Backend::API {

namespace {

using platform::HttpError;
using platform::HttpResponse;

constexpr double TIMEOUT_SECONDS = 15;
// 2 MiB, or 2,097,152 bytes. Only picture downloads set this cap.
constexpr std::size_t MAX_PICTURE_BYTES = 2 * 1024 * 1024;
constexpr int INTERNAL_SERVER_ERROR = 500;
// `Redact` looks for these names with their quotes and in this exact case, so "token" does not
// cover "accessToken" and each spelling needs its own entry.
constexpr std::string_view SECRET_KEYS[] = {"token", "accessToken", "fbAccessToken", "syncUUID", "deviceID"};

// A status without a row, such as 418, is shown as its digits.
constexpr std::pair<int, std::string_view> STATUS_NAMES[] = {
    {0, "NoReply"},
    {200, "OK"},
    {400, "BadRequest"},
    {401, "Unauthorized"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {405, "MethodNotAllowed"},
    {413, "RequestEntityTooLarge"},
    {429, "TooManyRequests"},
    {500, "InternalServerError"},
    {502, "BadGateway"},
    {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"},
};

/// The paths of the gated requests that are out.
PerRun<std::set<std::string>> pendingRequests;

std::string StatusName(const HttpResponse& response)
{
    const auto found = std::ranges::find(STATUS_NAMES, response.status, &std::pair<int, std::string_view>::first);
    return found == std::end(STATUS_NAMES) ? std::to_string(response.status) : std::string(found->second);
}

const char* VerbName(const Exchange& exchange)
{
    return exchange.endpoint.verb == Verb::GET ? "GET" : "POST";
}

bool IsGated(const Exchange& exchange)
{
    return exchange.endpoint.access == Access::GATED;
}

/// A server that cannot prove who it is counts as not being there.
bool IsUnreachable(const HttpResponse& response)
{
    return response.error == HttpError::Connection || response.error == HttpError::Timeout ||
           response.error == HttpError::Certificate;
}

void Report(const Exchange& exchange, const Failure& failure)
{
    if (exchange.onError) {
        Errors::Guard([&] { exchange.onError(failure); });
    }
}

// The first check that applies decides. Lack of internet refuses open endpoints too and marks the
// server offline, while the other two checks concern gated endpoints only.
std::optional<StatusCode> RefusalOf(const Exchange& exchange)
{
    if (!ApplicationManager::HasInternetConnection()) {
        SetServerOffline();
        Log::Error(typeid(Exchange), "{} request canceled: No internet connection", VerbName(exchange));
        return StatusCode::SERVER_OFFLINE;
    }
    // Compares the path alone, not the body: a second POST with other content is refused as well
    // and not queued, so its caller has to send it again.
    if (IsGated(exchange) && pendingRequests->contains(exchange.path)) {
        Log::Info(typeid(Exchange), "Request already in progress: {}", ClassName(*exchange.responseType));
        return StatusCode::REQUEST_IN_PROGRESS;
    }
    if (IsGated(exchange) && !PlayerData::Instance->HasAccessToken()) {
        Log::Info(typeid(Exchange), "User not yet registered: {}", ClassName(*exchange.responseType));
        return StatusCode::TOKEN_MISSING;
    }
    return std::nullopt;
}

platform::HttpRequest RequestOf(const Exchange& exchange)
{
    platform::HttpRequest request{.url = platform::Current().settings.backend.url + exchange.path,
                                  .timeoutSeconds = TIMEOUT_SECONDS};
    // Added to open requests as well, although only gated ones were checked for a stored token.
    request.headers.emplace(ServerInfo::ACCESS_TOKEN_HEADER, PlayerData::Instance->GetAccessToken());
    if (!exchange.idempotencyKey.empty()) {
        // The header's value is a quoted string.
        request.headers.emplace(ServerInfo::IDEMPOTENCY_KEY_HEADER, fmt::format("\"{}\"", exchange.idempotencyKey));
    }
    if (exchange.endpoint.verb == Verb::POST) {
        request.method = platform::HttpMethod::Post;
        request.headers.emplace("Content-Type", "application/json");
        request.body = exchange.body;
    }
    return request;
}

void OnSuccess(const Exchange& exchange, const std::string& body)
{
    if (Logs::DEBUG) {
        Logs::Info("[{}] [{}] Response: {}", VerbName(exchange), exchange.path, Redact(body));
    }
    try {
        // False means that the text held no packet. An exception, whether from decoding or from
        // the caller's completion, leads to the same INVALID_DATA report, so a completion that
        // throws can be followed by the error callback.
        if (exchange.deliver(body)) {
            return;
        }
        Log::Error(typeid(Exchange), "JSON Parsing Error");
    } catch (...) {
        Errors::ReportCurrentException();
    }
    Report(exchange, {StatusCode::INVALID_DATA});
}

void OnFailure(const Exchange& exchange, const HttpResponse& response)
{
    Log::Error(typeid(Exchange), "HTTP {} ERROR. HTTP status code: {} {} Exception: {}", VerbName(exchange),
               StatusName(response), ClassName(*exchange.responseType), response.errorText);
    // Offline first, so that the caller's answer to the player can already tell.
    const bool unreachable = IsUnreachable(response);
    // An error status such as 404, without one of the transport errors above, leaves the online
    // state alone: the server did answer.
    if (unreachable) {
        Log::Error(typeid(Exchange),
                   "Server cannot be reached. [SetServerOffline]. Will try to connect in the next interval");
        SetServerOffline();
    }
    Report(exchange, {StatusCode::HTTP_ERROR, response.status, unreachable});
    if (exchange.endpoint.verb == Verb::POST) {
        Log::Error(typeid(Exchange), "Error POST in url: {}", exchange.path);
    }
    if (response.status == INTERNAL_SERVER_ERROR) {
        Log::Error(typeid(Exchange), "Internal Server Error: {} {}", StatusName(response), Redact(response.body));
    }
}

/// Where the string that starts at `start` has its closing quote, or the end of the text.
std::size_t EndOfString(const std::string& json, std::size_t start)
{
    std::size_t end = start;
    // A backslash takes the next character with it, so an escaped quote does not end the string.
    // In `a\"b"` the scan visits 0, 1, 3 and stops at 4. A backslash at the very end steps one
    // past the text, which the `min` below brings back.
    while (end < json.size() && json[end] != '"') {
        end += json[end] == '\\' ? 2 : 1;
    }
    return std::min(end, json.size());
}

} // namespace

void Send(Exchange exchange)
{
    if (const auto refusal = RefusalOf(exchange)) {
        Report(exchange, {*refusal});
        return;
    }
    if (IsGated(exchange)) {
        pendingRequests->insert(exchange.path);
    }
    // Has to be built before the callback is, because the callback takes `exchange` over by move.
    platform::HttpRequest request = RequestOf(exchange);
    platform::Current().http->Send(std::move(request), [exchange = std::move(exchange)](const HttpResponse& response) {
        // Freed before the callbacks run, so that they can send to the same path again, as the
        // follow-up push in `SendPlayerSyncValues` does. If it were freed afterwards, that push
        // would be refused as already in progress.
        pendingRequests->erase(exchange.path);
        if (response.Succeeded()) {
            OnSuccess(exchange, response.body);
        } else {
            OnFailure(exchange, response);
        }
    });
}

void GetPicture(const std::string& url, std::function<void(const std::string&)> onComplete,
                std::function<void(const std::string&)> errorCallback)
{
    // `errorCallback` may be empty, but `onComplete` is called unchecked and must be set.
    const auto onReply = [onComplete, errorCallback](const HttpResponse& response) {
        Logs::Debug("RESPONSE: {}", StatusName(response));
        if (response.Succeeded()) {
            onComplete(response.body);
        } else if (errorCallback) {
            errorCallback(fmt::format("Error while downloading profile picture: {} {}", StatusName(response),
                                      response.errorText));
        }
    };
    platform::Current().http->Send({.url = url, .timeoutSeconds = TIMEOUT_SECONDS, .maxReplyBytes = MAX_PICTURE_BYTES},
                                   onReply);
}

std::string Redact(std::string json)
{
    for (const std::string_view key : SECRET_KEYS) {
        const std::string quoted = fmt::format("\"{}\"", key);
        // The search resumes one character after the last match, so repeated keys are found too,
        // and the replaced value may be shorter or longer than before.
        for (std::size_t at = json.find(quoted); at != std::string::npos; at = json.find(quoted, at + 1)) {
            const std::size_t value = json.find_first_not_of(": \t\r\n", at + quoted.size());
            // A value that is not a string, such as null, stays as it is.
            if (value != std::string::npos && json[value] == '"') {
                // In `{"token":"abc"}` the key is at 1 and the value's opening quote at 9, so the
                // three characters from 10 up to the closing quote at 13 become `***`. Both quotes
                // stay. A value cut off before its closing quote is blanked to the end of the
                // text.
                json.replace(value + 1, EndOfString(json, value + 1) - value - 1, "***");
            }
        }
    }
    return json;
}

} // namespace Backend::API
