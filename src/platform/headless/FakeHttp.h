#pragma once

#include "platform/Http.h"

#include <deque>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// A scripted network. A request that nothing answers fails as if the server were down.
class FakeHttp final : public Http {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    void Send(HttpRequest request, HttpCallback callback) override;
    void Poll() override;
    std::size_t Pending() const override { return waiting.size(); }

    /// Answers the requests whose address contains `urlPart`. The newest rule that matches wins.
    void On(std::string urlPart, Handler handler);
    void Reply(std::string urlPart, std::string body, int status = 200);
    void Fail(std::string urlPart, HttpError error = HttpError::Connection);
    /// While held, requests are recorded but stay unanswered.
    void Hold(bool hold) { held = hold; }

    /// The requests so far whose address contains `urlPart`, in order.
    std::vector<HttpRequest> Requests(std::string_view urlPart = {}) const;
    void ForgetRequests() { sent.clear(); }

private:
    HttpResponse Answer(const HttpRequest& request) const;

    std::vector<std::pair<std::string, Handler>> rules;
    std::deque<std::pair<HttpRequest, HttpCallback>> waiting;
    std::vector<HttpRequest> sent;
    bool held = false;
};

} // namespace platform
