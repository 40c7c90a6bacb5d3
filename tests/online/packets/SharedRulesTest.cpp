/*
 * Checks the rules for text, chat, scores and tables by their results, without a game or a server.
 * Each validator returns a complaint or nothing, and the order of its rules decides which
 * complaint comes first. The score and gift cases sit right at the edges where the result changes.
 */
#include "online/packets/CompetitionRules.h"
#include "online/packets/Countries.h"
#include "online/packets/LanguageUtils.h"
#include "online/packets/MovesTable.h"

#include <gmock/gmock.h>

namespace {

using namespace Backend;
using namespace Backend::StringUtils;
using testing::HasSubstr;
using testing::Optional;

TEST(TextChecks, NameTheFirstRuleThatFails)
{
    struct Case {
        Complaint (*check)(std::string_view);
        std::string input;
        // Part of the expected complaint, or null when the input has to pass.
        const char* complaint;
    };
    // "a!" is also too short, so the characters are checked before the length. Length is counted
    // in characters after trimming, which includes the wide and the no-break space: the
    // mixed-script name has exactly 20 without its outer spaces, though far more bytes.
    const Case cases[] = {
        {ValidateTeamName, "", "may not be empty"},
        {ValidateTeamName, "a!", "only letters"},
        {ValidateTeamName, "abc\xff", "only letters"},
        {ValidateTeamName, "     ", "3 to 20"},
        {ValidateTeamName, "\u00a0ab\u3000", "3 to 20"},
        {ValidateTeamName, " Żółwie команда 東京 12 ", nullptr},
        {ValidateTeamDescription, "Why not? Join us.", nullptr},
        {ValidateTeamDescription, "100% fun", "special characters"},
        {ValidateTeamDescription, std::string(101, 'a'), "3 to 100"},
        {ValidateNickname, " ab ", "3-20"},
        {ValidateNickname, std::string(20, 'a'), nullptr},
        {ValidateNickname, std::string(21, 'a'), "3-20"},
        {LanguageUtils::ValidateChatMessage, "hi", "3 to 200"},
        {LanguageUtils::ValidateChatMessage, std::string(200, 'a'), nullptr},
        {LanguageUtils::ValidateChatMessage, std::string(201, 'a'), "3 to 200"},
    };
    for (const auto& [check, input, complaint] : cases) {
        if (complaint) {
            EXPECT_THAT(check(input), Optional(HasSubstr(complaint))) << input;
        } else {
            EXPECT_EQ(check(input), std::nullopt) << input;
        }
    }
    // With both fields wrong, the short message is named first. At 20 characters the empty address
    // comes up.
    EXPECT_THAT(ValidateContact(std::string(19, 'a'), ""), Optional(HasSubstr("at least 20")));
    EXPECT_THAT(ValidateContact(std::string(20, 'a'), ""), Optional(HasSubstr("Email")));
}

TEST(ChatText, BecomesAsciiWithSpriteTags)
{
    using namespace LanguageUtils;
    EXPECT_EQ(ConvertEmojis("hi 👍💣"), "hi <sprite=10><sprite=15>");
    // The variation selector after the heart has no sprite of its own and becomes tag 0.
    EXPECT_EQ(ConvertEmojis("\u2764\uFE0F"), "<sprite=12><sprite=0>");
    // A run of unsupported letters gives a single tag 0, not one for each letter, and ASCII stays
    // as it is.
    EXPECT_EQ(ConvertEmojis("дом🔥кот x"), "<sprite=0><sprite=11><sprite=0> x");
    EXPECT_TRUE(IsEmojiOnly(ConvertEmojis("👍")));
    EXPECT_TRUE(IsEmojiOnly(ConvertEmojis("😀")));
    EXPECT_FALSE(IsEmojiOnly(ConvertEmojis("😀😀")));
}

TEST(FriendlyFun, RoundsHalvesToEvenAndPassesGiftsAtThirds)
{
    // The values fit a score cut to whole thousands and then rounded to tens of thousands, at 10
    // points each. 5,999 counts as 5 and gives 0, 6,000 gives 10, and the halves 4.5 and 5.5 go to
    // the even 4 and 6.
    for (const auto& [score, points] : {std::pair{4'999, 0}, {5'999, 0}, {6'000, 10}, {45'000, 40}, {55'000, 60}}) {
        EXPECT_EQ(FriendlyFunPoints(score), points) << score;
    }
    // With a goal of 300 the gifts come at 100, 200 and, slightly early, at 298. Points beyond the
    // goal add no fourth.
    for (const auto& [points, gifts] : {std::pair{99, 0}, {100, 1}, {200, 2}, {297, 2}, {298, 3}, {900, 3}}) {
        EXPECT_EQ(FriendlyFunGiftsReached(points, 300), gifts) << points;
    }
}

TEST(SharedTables, AreWhole)
{
    const auto moves = BuiltInMovesInfo().moves;
    EXPECT_EQ(moves.size(), 600u);
    EXPECT_EQ(moves.at("9"), 42);
    EXPECT_EQ(moves.at("600"), 22);

    // A set drops duplicates, so a flag code used twice would make the count fall short of the
    // badges.
    std::set<std::string_view> flags;
    for (const Country& country : AVAILABLE_COUNTRIES) {
        flags.insert(country.flagCode);
    }
    EXPECT_EQ(flags.size(), TEAM_BADGES.size());
    EXPECT_TRUE(FindCountry(DEFAULT_COUNTRY));
}

} // namespace
