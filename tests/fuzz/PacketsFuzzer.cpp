#include "online/packets/Json.h"
#include "online/packets/LanguageUtils.h"
#include "online/packets/Packets.h"

#include <cstdlib>

namespace {

using namespace Backend;
using namespace Backend::DataStructures;

/// Whatever can be read must be written in a form that reads back the same.
template <class Packet>
void CheckRoundTrip(std::string_view text)
{
    if (const auto packet = FromJson<Packet>(text)) {
        const std::string written = ToJson(*packet);
        if (ToJson(FromJson<Packet>(written).value()) != written) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Between them these have every kind of field.
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    CheckRoundTrip<ServerSnapshot>(text);
    CheckRoundTrip<FullSyncResponse>(text);
    CheckRoundTrip<LevelScoreDataList>(text);
    CheckRoundTrip<MovesInfo>(text);
    CheckRoundTrip<std::vector<HelpReward>>(text);

    FromJson<StringRequest>(ToJson(StringRequest{.requestString = text})).value();
    StringUtils::ValidateTeamDescription(text);
    StringUtils::ValidateNickname(text);
    LanguageUtils::ConvertEmojis(text);
    return 0;
}
