/*
 * Holds the questions and answers that a server gives out when its operator has set no others. The
 * texts lie in one constant table, and BuiltInFaq turns its rows into the packet's form. Config
 * takes the result as its default, and a document named under "game.faq" replaces it as a whole.
 */
#include "server/config/Config.h"

namespace server {
namespace {

/// Raise it with every change below, or games keep the copy that they have.
constexpr int FAQ_VERSION = 1;

// The missing answer is all that tells a heading from a question, so a question left without one
// would turn into a heading.
struct Row {
    const char* title;
    const char* answer = nullptr; ///< A heading has none.
};

// The rows go out in this order, so a question belongs under the heading above it. The numbers in
// the texts, such as level 20, 100 coins or 50 players, are plain words that no setting or
// constant feeds: when a rule changes, its text must be changed by hand. Neighbouring pieces of a
// text are joined as they stand, so each piece but the last ends with its own space.
constexpr Row ROWS[] = {
    {"Playing"},
    {"How do I play?", "Tap two or more touching blocks of one colour to clear them. Collect everything in the goal "
                       "panel before your moves run out."},
    {"How do I make combos?", "Clear a big group in one tap and it leaves a rocket, a barrel or a storm behind: the "
                              "bigger the group, the better the combo. Tap two that touch for a far bigger blast."},
    {"What are boosters and powers?",
     "Boosters are picked before a level and start on the board. The wand, boomerang, bowling ball and shuffle are "
     "powers: use them during a level, without spending a move."},
    {"How do I earn three stars?",
     "Stars follow your score. Combos score well, and so does every move that you have left when you win."},
    {"Lives and coins"},
    {"How do lives work?", "You hold up to five, and lose one when you fail or leave a level. They come back with "
                           "time, even while the game is closed. You can also ask your team, or refill with coins."},
    {"How do I get coins?",
     "Open chests, collect the daily bonus, take part in events and give lives to team mates, or visit the shop."},
    {"Teams"},
    {"How do I join a team?", "Teams open at level 20. Pick one on the team page, search for one by name, or create "
                              "your own for 100 coins. A team holds up to 50 players."},
    {"How do I ask for lives?", "Tap Ask Lives on the team page. Up to five team mates can give you one each, and "
                                "their gifts wait on the lives page. You can ask again after a while."},
    {"Who leads a team?", "Whoever created it. Only the leader can kick a player. When the leader leaves, the "
                          "longest-serving member takes over."},
    {"Events"},
    {"What is Star Clash?", "From level 20, the stars that you win rank you in a group of players. When time is up, "
                            "the top three win coins and the next seven win powers."},
    {"What is Friendly Fun?", "From level 27, your scores add up with those of a small group. At the end, everyone "
                              "in it gets the best of the three gifts that the group reached."},
    {"What is the Team Chest?", "Your whole team collects stars towards one goal. Reach it in time, and every member "
                                "who added at least 3 stars gets the chest."},
    {"What comes after level 600?", "The Heaven Trial: seasons of chosen levels in which every star is a crown. The "
                                    "top ten of each group win prizes."},
    {"Your account"},
    {"Is my progress safe?", "It is saved on your device and, whenever you are online, on the server. Reinstall the "
                             "game on the same device and it comes back by itself."},
    {"Can I play on two devices?",
     "Yes. Connect both to the same social account, and the one that is behind catches up with the other."},
    {"Can I play offline?", "Yes, every level. Teams, rankings and competitions need a connection, and the levels "
                            "that you won offline are sent after your next win online."},
    {"How do I change my name or country?", "Open the settings from the menu. You need to be online."},
};

} // namespace

// Builds a new document on each call, so the caller may change its copy freely.
Backend::DataStructures::MorvexFaq BuiltInFaq()
{
    Backend::DataStructures::MorvexFaq document{.version = FAQ_VERSION};
    for (const auto& [title, answer] : ROWS) {
        document.faq.push_back({.title = title, .message = answer ? answer : "", .isHeading = !answer});
    }
    return document;
}

} // namespace server
