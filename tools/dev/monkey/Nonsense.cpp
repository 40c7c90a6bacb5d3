/*
 * Produces awkward texts and damaged messages. Garble usually parses the body, picks one value
 * anywhere in the tree and swaps it through WrongValue, which calls AnyText for strings. Bodies
 * that are not JSON, and some that are, get cut or have a byte changed instead.
 */
#include "monkey/Nonsense.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

constexpr const char* PLAIN_TEXTS[] = {"Ann", "Bob", "Tumblers", "Good luck all", "ann@example.com"};
constexpr const char* ODD_TEXTS[] = {
    "",
    "   ",
    "-1",
    "{0} {} %s %n",
    "<size=900><color=#ff0000ff><i>",
    "<sprite=3><sprite=99><sprite=",
    "'; DROP TABLE players; --",
    "../../\"\\",
    "Zażółć 世界 مرحبا e\u0301\u0301",
    "😀👍🏽\u200d\ufeff",
    "one\ntwo\r\n\tthree",
};

// Lists the value itself and then everything below it, so the list is never empty: {"a":[1,2]}
// gives four entries. The pointers hold only until the tree changes, which is why Garble replaces
// just one.
void Gather(Json& value, std::vector<Json*>& all)
{
    all.push_back(&value);
    if (value.is_structured()) {
        for (Json& part : value) {
            Gather(part, all);
        }
    }
}

Json WrongValue(const Json& value, Dice& dice)
{
    constexpr int MOST = std::numeric_limits<int>::max();
    if (dice.OneIn(4)) {
        return dice.AnyOf<Json>({Json(), Json::array(), Json::object(), Json(1e30), Json("?")});
    }
    if (value.is_number()) {
        // May draw the value that was there already. The smallest int is written as -MOST - 1
        // because MOST + 1 would overflow.
        return dice.AnyOf({0, -1, 1, 7, 602, 100'000, MOST, -MOST - 1});
    }
    if (value.is_boolean()) {
        return !value.get<bool>();
    }
    if (value.is_array() && !value.empty()) {
        // No, 2 or 120 copies of the first element. An empty array goes on to the last line and
        // becomes null.
        return Json::array_t(dice.AnyOf<std::size_t>({0, 2, 120}), value.front());
    }
    return value.is_string() ? Json(AnyText(dice)) : Json();
}

} // namespace

std::string AnyText(Dice& dice)
{
    if (dice.OneIn(12)) {
        return std::string(dice.AnyOf<std::size_t>({30, 300, 3000}), 'W');
    }
    return dice.OneIn(3) ? dice.Pick(ODD_TEXTS) : dice.Pick(PLAIN_TEXTS);
}

std::string Garble(std::string body, Dice& dice)
{
    // With false as the third argument a parse error gives a discarded value instead of an
    // exception.
    Json document = Json::parse(body, nullptr, false);
    if (!document.is_discarded() && !dice.OneIn(4)) {
        std::vector<Json*> values;
        Gather(document, values);
        Json& victim = *dice.Pick(values);
        victim = WrongValue(victim, dice);
        return document.dump();
    }
    const auto at = static_cast<std::size_t>(dice.Range(0, static_cast<int>(body.size())));
    // For "abc" at 1 this gives "a" or, say, "a}c". At the very end, or in an empty body, replace
    // has nothing to remove and appends the byte.
    return dice.OneIn(2) ? body.substr(0, at) : body.replace(at, 1, 1, dice.AnyOf({'\0', '"', '}', '\xff', '-'}));
}
