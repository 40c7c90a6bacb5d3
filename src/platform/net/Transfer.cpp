#include "platform/net/Transfer.h"

#include "platform/net/Url.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int MAX_REDIRECTS = 5;
constexpr int TEMPORARY_REDIRECT = 307;
constexpr int PERMANENT_REDIRECT = 308;
constexpr double LONGEST_TIMEOUT_SECONDS = 3600;

HttpError Classify(CURLcode result)
{
    switch (result) {
    case CURLE_OPERATION_TIMEDOUT: return HttpError::Timeout;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE: return HttpError::Certificate;
    case CURLE_WRITE_ERROR: return HttpError::TooLarge;
    default: return HttpError::Connection;
    }
}

/// True when the hop failed before a byte of the request left: no server saw any of it, so sending it again is safe
/// whatever it does. A certificate that fails is no such case, and another try would only fail the same way.
bool NothingWasSent(CURL* handle, CURLcode result)
{
    switch (result) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING: break;
    default: return false;
    }
    // Curl reaches the moment before the transfer only once the connection and its handshake stand.
    curl_off_t beforeTransfer = -1;
    long requestBytes = -1;
    return curl_easy_getinfo(handle, CURLINFO_PRETRANSFER_TIME_T, &beforeTransfer) == CURLE_OK &&
           curl_easy_getinfo(handle, CURLINFO_REQUEST_SIZE, &requestBytes) == CURLE_OK && beforeTransfer == 0 &&
           requestBytes == 0;
}

} // namespace

Transfer::Transfer(HttpRequest request, std::filesystem::path caFile)
    : request(std::move(request)), caFile(std::move(caFile))
{}

bool Transfer::Prepare()
{
    const auto origin = Origin::Of(request.url);
    if (!origin) {
        // With no backend in the settings every address is a bare path, and that is a server that cannot be reached.
        Fail(request.url.starts_with('/') ? HttpError::Connection : HttpError::BadRequest, "Not a web address");
        return false;
    }
    if (!handle || !BuildHeaders()) {
        Fail(HttpError::BadRequest, "A header cannot be sent");
        return false;
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    const double secondsLeft = std::min(LONGEST_TIMEOUT_SECONDS, request.timeoutSeconds - spent.count());

    CURL* curl = Handle();
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(secondsLeft * 1000)));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    if (origin->IsLoopback()) {
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    }
    if (!caFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
    response = {};
    return true;
}

bool Transfer::Finish(CURLcode result)
{
    if (result != CURLE_OK) {
        // A server that has just gone may still take a new connection and reset it; the next one reaches another.
        if (NothingWasSent(Handle(), result) && resends < RESENDS_UNSENT) {
            ++resends;
            return true;
        }
        Fail(Classify(result), result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result));
        return false;
    }
    long status = 0;
    char* target = nullptr;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(Handle(), CURLINFO_REDIRECT_URL, &target);
    response.status = static_cast<int>(status);
    return target != nullptr && Redirect(target);
}

std::size_t Transfer::Receive(char* bytes, std::size_t size, std::size_t count, void* self)
{
    Transfer& transfer = *static_cast<Transfer*>(self);
    const std::size_t length = size * count;
    if (transfer.response.body.size() + length > transfer.request.maxReplyBytes) {
        return 0;
    }
    transfer.response.body.append(bytes, length);
    return length;
}

bool Transfer::BuildHeaders()
{
    // Waiting for "100 Continue" would only add a round trip.
    headers.reset(curl_slist_append(nullptr, "Expect:"));
    return std::ranges::all_of(request.headers, [this](const auto& header) {
        // A semicolon is how curl is told to send an empty value.
        const std::string line = header.first + (header.second.empty() ? ";" : ": " + header.second);
        const bool oneLine = std::ranges::none_of(line, [](unsigned char letter) { return letter < ' '; });
        return oneLine && headers && curl_slist_append(headers.get(), line.c_str()) != nullptr;
    });
}

/// Redirects are followed here because curl would send our own headers on to any host.
bool Transfer::Redirect(const std::string& target)
{
    const auto from = Origin::Of(request.url);
    const auto to = Origin::Of(target);
    const bool resendsBody = request.method == HttpMethod::Post &&
                             (response.status == TEMPORARY_REDIRECT || response.status == PERMANENT_REDIRECT);
    if (!from || !to || ++redirects > MAX_REDIRECTS || (from->IsSecure() && !to->IsSecure()) ||
        (resendsBody && to != from)) {
        return false;
    }
    if (to != from) {
        request.headers.clear();
    }
    if (!resendsBody) {
        request.method = HttpMethod::Get;
    }
    request.url = target;
    return true;
}

void Transfer::Fail(HttpError error, std::string text)
{
    response = {.error = error, .errorText = std::move(text)};
}

} // namespace platform
