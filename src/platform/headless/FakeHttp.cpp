/*
 * Queues requests and answers them from scripted rules. Send only records and queues; callbacks
 * run inside Poll, which asks Answer for each response. The log of sent requests is separate from
 * the queue, so forgetting it cancels nothing.
 */
#include "platform/headless/FakeHttp.h"

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

bool Matches(const HttpRequest& request, std::string_view urlPart)
{
    return request.url.find(urlPart) != std::string::npos;
}

HttpResponse Failure(HttpError error)
{
    return {.error = error, .errorText = "No reply from the scripted network"};
}

} // namespace

void FakeHttp::Send(HttpRequest request, HttpCallback callback)
{
    sent.push_back(request);
    waiting.emplace_back(std::move(request), std::move(callback));
}

void FakeHttp::Poll()
{
    // What a callback sends waits for the next call, as it would on a real network.
    for (std::size_t due = waiting.size(); due > 0 && !held && !waiting.empty(); --due) {
        // Moved out and removed before the callback runs, since that may change the queue.
        const auto [request, callback] = std::move(waiting.front());
        waiting.pop_front();
        const HttpResponse response = Answer(request);
        if (callback) {
            callback(response);
        }
    }
}

void FakeHttp::On(std::string urlPart, Handler handler)
{
    rules.emplace_back(std::move(urlPart), std::move(handler));
}

void FakeHttp::Reply(std::string urlPart, std::string body, int status)
{
    // The lambda owns the reply and returns a copy, so one rule can answer many requests.
    On(std::move(urlPart), [reply = HttpResponse{status, std::move(body)}](const HttpRequest&) { return reply; });
}

void FakeHttp::Fail(std::string urlPart, HttpError error)
{
    On(std::move(urlPart), [error](const HttpRequest&) { return Failure(error); });
}

std::vector<HttpRequest> FakeHttp::Requests(std::string_view urlPart) const
{
    std::vector<HttpRequest> found;
    std::ranges::copy_if(sent, std::back_inserter(found), [&](const auto& each) { return Matches(each, urlPart); });
    return found;
}

HttpResponse FakeHttp::Answer(const HttpRequest& request) const
{
    // Searched from the back: if two rules match, the one added later answers.
    const auto rule =
        std::find_if(rules.rbegin(), rules.rend(), [&](const auto& each) { return Matches(request, each.first); });
    if (rule == rules.rend()) {
        return Failure(HttpError::Connection);
    }
    const Handler handler = rule->second; // A copy, since it may add rules.
    return handler(request);
}

} // namespace platform
