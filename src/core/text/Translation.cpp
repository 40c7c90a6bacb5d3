/*
 * Looks up texts by id in a built-in table of English and Polish, and puts them on text nodes.
 * SetCurrentLanguage stores the choice in currentLanguage, which Translation::Get reads at each
 * lookup; TranslateText::Build calls Get, changes the case if asked and hands the result to a
 * Text. The language has to be set before the first Get, because until then a lookup fails just as
 * it does for an unknown id. Nothing here refreshes texts that were filled before a change of
 * language.
 */
#include "core/text/Translation.h"

#include "engine/base/PerRun.h"
#include "engine/base/Utf8.h"
#include "engine/text/Text.h"

#include <fmt/format.h>

namespace MorvexTranslation {
namespace {

using enum TranslationId;

// Both pointers refer to string literals, so an entry owns nothing. A further language takes a
// field here, a value in Language, a string in each row and a branch in Get, which treats whatever
// is not Polish as English.
struct Entry {
    TranslationId id;
    // Figures within a text, such as level 20 or 150 coins, follow no setting; when one changes,
    // both languages have to be edited.
    const char* english;
    const char* polish;
};

// Rows are found by id and not by position, so their order is free; if an id came twice, the first
// row would win. Both strings of a row need the same placeholders and size tags, as {0} is handed
// out unfilled. Neighbouring literals without a comma join into one: this lets TERMS_DESC run over
// several lines, but a comma lost between the languages would leave the Polish pointer null.
constexpr Entry DICTIONARY[] = {
    {BLANK, "", ""},
    {CONTINUE, "Continue", "Dalej"},
    {TERMS_TITLE, "Tap I AGREE to accept our Privacy Policy and Terms of Service",
     "Dotknij ZGADZAM SIĘ, aby zaakceptować Politykę prywatności i Regulamin"},
    {TERMS_DESC,
     "By clicking I AGREE you consent to Morvex's use of your data to optimize the services offered to you and to show "
     "you relevant ads.",
     "Klikając ZGADZAM SIĘ, zezwalasz Morvex na używanie Twoich danych do ulepszania usług i wyświetlania dopasowanych "
     "reklam."},
    {PRIVACY_POLICY, "Privacy Policy", "Polityka prywatności"},
    {TERMS_OF_SERVICE, "Terms of Service", "Regulamin"},
    {TERMS_I_AGREE, "I AGREE", "ZGADZAM SIĘ"},
    {COLLECT_REMAINING_BLOCKS, "Collect remaining blocks to complete the level",
     "Zbierz pozostałe klocki, aby ukończyć poziom"},
    {BE_CAREFUL_MOVES, "Be careful! Do not run out of moves!", "Uważaj! Nie wyczerpaj ruchów!"},
    {CLICK_2_TO_COLLECT, "Click 2 or more blocks to collect them!", "Kliknij 2 lub więcej klocków, aby je zebrać!"},
    {MOVES, "MOVES", "RUCHY"},
    {GOAL, "GOAL", "CEL"},
    {LEVEL, "Level", "Poziom"},
    {LEVEL_CHEST, "Level Chest", "Skrzynia poziomów"},
    {STAR_CHEST, "Star Chest", "Skrzynia gwiazd"},
    {PLAY, "Play", "Graj"},
    {LIVES, "Lives", "Życia"},
    {SHOP, "Shop", "Sklep"},
    {TEAM, "Team", "Drużyna"},
    {RANKINGS, "Rankings", "Rankingi"},
    {LOADING, "Loading", "Wczytywanie"},
    {REACH_LEVEL_X, "Reach\n<size=45>Level {0}</size>", "Osiągnij\n<size=45>Poziom {0}</size>"},
    {STARTER_PACK, "Starter Pack", "Zestaw Startowy"},
    {TUMBLIX_PACK, "Tumblix Pack", "Zestaw Tumblixowy"},
    {SUPER_PACK, "Super Pack", "Super Zestaw"},
    {MEGA_PACK, "Mega Pack", "Mega Zestaw"},
    {GIANT_PACK, "Giant Pack", "Zestaw Giganta"},
    {LEGEND_PACK, "Legend Pack", "Zestaw Legendy"},
    {UNLOCK_AT_LEVEL_20, "Unlock at level 20!", "Odblokuj na poziomie 20!"},
    {JOIN_A_TEAM, "Join a Team to get free lives!", "Dołącz do drużyny po darmowe życia!"},
    {EXTRA_LIVES, "Extra Lives", "Dodatkowe życia"},
    {NO_EXTRA_LIVES, "No Extra Lives!", "Brak dodatkowych żyć!"},
    {ASK_YOUR_TEAM, "Ask your team to get some!", "Poproś o nie drużynę!"},
    {ASK_TEAM, "Ask Team", "Poproś drużynę"},
    {TEAMS, "Teams", "Drużyny"},
    {GET_FREE_LIVES, "Get Free Lives!", "Zdobądź darmowe życia!"},
    {REACH_LEVEL_TO_JOIN_A_TEAM, "Reach level 20 to join a Team!", "Osiągnij poziom 20, aby dołączyć do drużyny!"},
    {PLAYERS, "Players", "Gracze"},
    {FRIENDS, "Friends", "Znajomi"},
    {TEAM_NAME, "Team Name", "Nazwa drużyny"},
    {BADGE, "Badge", "Herb"},
    {DESCRIPTION, "Description", "Opis"},
    {REQUIRED_LEVEL, "Required Level", "Wymagany poziom"},
    {BROWSE, "Browse", "Przeglądaj"},
    {CREATE, "Create", "Utwórz"},
    {ASK_LIVES, "Ask Lives", "Poproś o życia"},
    {INFO, "Info", "Informacje"},
    {MEMBERS, "Members", "Członkowie"},
    {MY_TEAM, "My Team", "Moja drużyna"},
    {SEARCH, "Search", "Szukaj"},
    {ENTER_TEAM_NAME, "Enter Team Name", "Wpisz nazwę drużyny"},
    {NO_RESULTS_FOUND, "No results found", "Brak wyników"},
    {THE_BEST_TEAMS, "The best teams in the world", "Najlepsze drużyny na świecie"},
    {COMPETE_WITH_FACEBOOK_FRIENDS, "Compete with your Facebook friends!", "Rywalizuj ze znajomymi z Facebooka!"},
    {CONNECT_TO_FACEBOOK, "Connect to Facebook and <size=80>claim 150 coins!</size>",
     "Połącz się z Facebookiem i <size=80>odbierz 150 monet!</size>"},
    {TUT_BLOCKS, "Click 2 , 3 or 4 blocks with same color to break them!",
     "Kliknij 2, 3 lub 4 klocki w tym samym kolorze, aby je rozbić!"},
    {TUT_ROCKET, "Click 5 blocks to create a ROCKET!", "Kliknij 5 klocków, aby stworzyć RAKIETĘ!"},
    {TUT_BARREL, "Join 7 blocks to create a Poison Barrel!", "Połącz 7 klocków, aby stworzyć Beczkę Trucizny!"},
    {TUT_STAR, "Tap 9 blocks to create a Star!", "Dotknij 9 klocków, aby stworzyć Gwiazdę!"},
    {TUT_STAR_ROCKETS, "Connect items to make an amazing combo!", "Łącz przedmioty w niesamowite kombinacje!"},
    {TUT_BEACHBALL, "Hit blocks next to a <size=70>Beach Ball</size> to make it pop!",
     "Uderz klocki obok <size=70>Piłki Plażowej</size>, aby ją przebić!"},
    {TUT_BIRD, "Make <size=70>BIRDS</size> fall to the last tile to catch them!",
     "Sprowadź <size=70>PTAKI</size> na sam dół, aby je złapać!"},
    {TUT_BOX, "Hit blocks next to a <size=70>BOX</size> to break it! ",
     "Uderz klocki obok <size=70>SKRZYNKI</size>, aby ją rozbić!"},
    {TUT_CAULDRON, "Hit blocks next to a <size=70>CAULDRON</size> to collect a ring!",
     "Uderz klocki obok <size=70>KOCIOŁKA</size>, aby zebrać pierścień!"},
    {TUT_CHAINS, "Hit <size=70>CHAINS</size> twice to break them!",
     "Uderz <size=70>ŁAŃCUCHY</size> dwa razy, aby je zerwać!"},
    {TUT_ICE_CUBE, "Hit blocks next to an <size=70>ICE CUBE</size> to break it!",
     "Uderz klocki obok <size=70>KOSTKI LODU</size>, aby ją rozbić!"},
    {TUT_PIGGY_BANK, "Destroy <size=70>PIGGY BANKS</size> using rockets, barrels and stars!",
     "Niszcz <size=70>SKARBONKI</size> rakietami, beczkami i gwiazdami!"},
    {TUT_COLOR_BOX, "Make a color match next to a <size=70>COLOR BOX</size> to break it!",
     "Dopasuj kolor obok <size=70>KOLOROWEJ SKRZYNKI</size>, aby ją rozbić!"},
    {TUT_COLOR_TREE, "Make a color match next to a <size=70>COLOR TREE</size> to cut it!",
     "Dopasuj kolor obok <size=70>KOLOROWEGO DRZEWA</size>, aby je ściąć!"},
    {TUT_BUBBLE, "Hit blocks with a <size=70>BUBBLE</size> to break it!",
     "Uderz klocki w <size=70>BAŃCE</size>, aby ją przebić!"},
    {TUT_QUICKSAND, "Hit blocks next to a <size=70>QUICKSAND</size> to break it!",
     "Uderz klocki obok <size=70>RUCHOMYCH PIASKÓW</size>, aby je usunąć!"},
    {TUT_CUP_BOOTH, "Hit blocks next to a <size=70>CUP BOOTH</size> to break cups!",
     "Uderz klocki obok <size=70>STOISKA Z KUBKAMI</size>, aby stłuc kubki!"},
    {TUT_EGG_BOOTH, "Match colors next to an <size=70>EGG BOOTH</size> to break eggs!",
     "Dopasuj kolory obok <size=70>STOISKA Z JAJKAMI</size>, aby stłuc jajka!"},
    {TUT_EGG, "Hit blocks next to a <size=70>EGG</size> to hatch it!",
     "Uderz klocki obok <size=70>JAJKA</size>, aby się wykluło!"},
    {TUT_CLOCK, "Match color cubes to break a <size=70>CLOCK</size>!",
     "Dopasuj kolorowe klocki, aby rozbić <size=70>ZEGAR</size>!"},
    {TUT_LIGHTBULB, "Hit blocks next to a <size=70>LIGHT BULB</size> to break it!",
     "Uderz klocki obok <size=70>ŻARÓWKI</size>, aby ją stłuc!"},
    {TUT_SLIME, "Hit blocks next to a <size=70>SLIME</size> to break it!",
     "Uderz klocki obok <size=70>SZLAMU</size>, aby go usunąć!"},
    {TUT_TV, "Hit blocks next to a <size=70>TV</size> to break it!",
     "Uderz klocki obok <size=70>TELEWIZORA</size>, aby go rozbić!"},
    {TUT_ICE_BOX, "Destroy <size=70>ICE BOXES</size> using rockets, barrels and stars!",
     "Niszcz <size=70>LODOWE SKRZYNIE</size> rakietami, beczkami i gwiazdami!"},
    {LEVEL_COMPLETED, "Level Completed!", "Poziom ukończony!"},
    {TAP_TO_SKIP, "Tap to skip", "Dotknij, aby pominąć"},
    {PURCHASE_IN_PROGRESS, "Purchase in progress...", "Trwa zakup..."},
    {SCORE, "Score", "Wynik"},
    {INVITE, "Invite", "Zaproś"},
    {PLAY_WITH_YOUR_FRIENDS, "Play with your friends!", "Graj ze znajomymi!"},
    {SAVED_GAME_DAMAGED, "Saved Game Damaged", "Zapis gry uszkodzony"},
    {SAVED_GAME_DAMAGED_DESC,
     "Your saved game could not be read, so a new game has started. The damaged file has been kept as\n{0}",
     "Nie udało się odczytać zapisu gry, więc rozpoczęła się nowa gra. Uszkodzony plik zachowano jako\n{0}"},
};

// Empty until SetCurrentLanguage is called, which keeps a language not yet chosen apart from
// English, the value a plain Language would start with here.
PerRun<std::optional<Language>> currentLanguage;

} // namespace

// Affects later lookups only. It has to come before the first TranslateText is built, since that
// component asks for its text just once.
void Translation::SetCurrentLanguage(Language language)
{
    currentLanguage = language;
}

std::string Translation::Get(TranslationId id)
{
    // Compares the ids row by row and stops at the first match, or gives the end of the table if
    // there is none. The cost grows with the table.
    const auto* entry = std::ranges::find(DICTIONARY, id, &Entry::id);
    // Both failures are settled before the row is read: the end of the table must not be
    // dereferenced, and an optional without a value compares unequal to POLISH, which would
    // quietly select English.
    if (entry == std::end(DICTIONARY) || !currentLanguage->has_value()) {
        Errors::Report(fmt::format("There is no text with the id {}", static_cast<int>(id)));
        return {};
    }
    // The literal is copied into a new string that the caller may change. In REACH_LEVEL_X, for
    // one, the {0} is still there to be filled.
    return *currentLanguage == Language::POLISH ? entry->polish : entry->english;
}

// The text is fixed at this point, and the component keeps no copy of it. A Text has to be on the
// node or under it by now. Placeholders are not filled, so an id such as REACH_LEVEL_X would show
// its {0}.
void TranslateText::Build()
{
    std::string value = Translation::Get(traslationId);
    // If both flags are set, toUpper wins; with neither, the text goes out as the table has it.
    if (toUpper) {
        // The string goes in whole, size tags included. Polish letters lie outside ASCII, where a
        // change of case byte by byte would miss them: Życia has to become ŻYCIA.
        value = utf8::ToUpper(value);
    } else if (toLower) {
        value = utf8::ToLower(value);
    }
    Ref(GetNode().GetInChildren<Text>())->SetText(value);
}

} // namespace MorvexTranslation
