#pragma once

#include "online/backend/API.h"
#include "online/packets/Json.h"
#include "online/packets/ServerInfo.h"

/// What all requests share. Only the online folder needs this: everyone else calls the operations of API.h.
namespace Backend::API {

/// A request with its packet types erased.
struct Exchange {
    Endpoint endpoint;
    /// With any placeholder filled.
    std::string path;
    std::string body;
    const std::type_info* responseType;
    /// Decodes and delivers a reply; false when it holds no packet.
    std::function<bool(const std::string& body)> deliver;
    FailureCallback onError;
    /// Sent in its header where there is one.
    std::string idempotencyKey = {};
};

/// Most callers only want the code.
inline FailureCallback WithCode(ErrorCallback onError)
{
    if (!onError) {
        return {};
    }
    return [onError = std::move(onError)](const Failure& failure) { onError(failure.code); };
}

/// A gated endpoint needs a stored token, and takes one request at a time for each path.
void Send(Exchange exchange);

template <class Response>
auto DeliverTo(Completion<Response> onComplete)
{
    return [onComplete = std::move(onComplete)](const std::string& body) {
        const auto packet = FromJson<Response>(body);
        if (packet && onComplete) {
            onComplete(*packet);
        }
        return packet.has_value();
    };
}

/// `argument` fills the path's placeholder.
template <class Response>
void Get(GetEndpoint<Response> endpoint, std::type_identity_t<Completion<Response>> onComplete,
         ErrorCallback onError = {}, std::string_view argument = {})
{
    Send({endpoint,
          endpoint.PathWith(argument),
          {},
          &typeid(Response),
          DeliverTo(std::move(onComplete)),
          WithCode(std::move(onError))});
}

/// The same with the whole of a failure, for a caller that tells the player which it was.
template <class Request, class Response>
void PostTelling(PostEndpoint<Request, Response> endpoint, const std::type_identity_t<Request>& content,
                 std::type_identity_t<Completion<Response>> onComplete, FailureCallback onError)
{
    Send({endpoint, std::string(endpoint.path), ToJson(content), &typeid(Response), DeliverTo(std::move(onComplete)),
          std::move(onError)});
}

template <class Request, class Response>
void Post(PostEndpoint<Request, Response> endpoint, const std::type_identity_t<Request>& content,
          std::type_identity_t<Completion<Response>> onComplete = {}, ErrorCallback onError = {})
{
    PostTelling(endpoint, content, std::move(onComplete), WithCode(std::move(onError)));
}

/// Fetches bytes from any address, without the token and whether or not the backend is connected.
void GetPicture(const std::string& url, std::function<void(const std::string& bytes)> onComplete,
                std::function<void(const std::string& error)> errorCallback);

/// JSON text, possibly damaged, with its tokens, sync keys and device ids blanked out.
std::string Redact(std::string json);

} // namespace Backend::API
