/*
 * Serves the FAQ from the config and stores what players send in: contact requests and log lines.
 * Both kinds of input are checked in full before the first write.
 */
#include "server/rules/Support.h"

#include "online/packets/Json.h"
#include "online/packets/StringUtils.h"

namespace server {
namespace {

// These limits count bytes, not characters: an "é" in UTF-8 takes two.
constexpr std::size_t LONGEST_ISSUE_BYTES = 20'000;
constexpr std::size_t LONGEST_LINE_BYTES = 1000;
constexpr std::size_t MOST_LOG_LINES = 100;

bool IsShort(const std::string& line)
{
    return line.size() <= LONGEST_LINE_BYTES;
}

} // namespace

wire::MorvexFaq Faq(Call& call)
{
    wire::MorvexFaq faq{.faq = call.config.faq.faq, .version = call.config.faq.version};
    // Made while jsonString is still unset, so the text does not contain itself.
    faq.jsonString = Backend::ToJson(faq);
    return faq;
}

wire::DataPacket Contact(Call& call, const wire::ContactRequest& request)
{
    Require(!Backend::StringUtils::ValidateContact(request.issue.Str(), request.email.Str()));
    Require(request.issue.Str().size() <= LONGEST_ISSUE_BYTES && IsShort(request.email.Str()) &&
            IsShort(request.clientVersion.Str()));
    // A ticket that the store does not take is answered with REQUEST_IN_PROGRESS.
    Require(call.store.support.AddTicket(call.caller.id, request, call.now), StatusCode::REQUEST_IN_PROGRESS);
    return {};
}

wire::DataPacket LogData(Call& call, const wire::LogDataRequest& request)
{
    // One line that is too long refuses the whole request, and none of its lines are stored.
    Require(request.dataList.size() <= MOST_LOG_LINES && std::ranges::all_of(request.dataList, IsShort));
    for (const std::string& line : request.dataList) {
        call.store.support.AddLogLine(call.caller.id, line, call.now);
    }
    return {};
}

} // namespace server
