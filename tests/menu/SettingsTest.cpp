/*
 * Works through the settings and what is reached from them: switches, rating, FAQ, contact form
 * and developer tools. Most of the FAQ and contact tests talk to a TestServer that can be stopped
 * midway, while one feeds in a prepared answer through CannedBackend. OpenSupport starts from any
 * open dialog and opens the support page anew, so calling it again repeats the loading of the FAQ
 * under changed conditions.
 */
#include "core/app/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/files/FileUtils.h"
#include "level/LevelManager.h"
#include "menu/developer/DeveloperToolsDialog.h"
#include "menu/settings/RateUsDialog.h"
#include "menu/support/FaqCache.h"
#include "menu/support/MorvexSocialDialog.h"
#include "player/PlayerData.h"
#include "support/CannedBackend.h"
#include "support/Online.h"

#include <gtest/gtest.h>

namespace {

void OpenSupport(Game& game)
{
    game.DismissDialogs();
    game.Tap("Settings");
    game.Tap("Support");
    game.UntilDialog<MorvexSocialDialog>();
    game.Advance(0.5);
}

std::size_t Questions(const Game& game)
{
    return game.FindAll("Question").size();
}

// Typing adds to what the field already holds and does not replace it.
void Fill(Game& game, const char* field, const std::string& text)
{
    game.Tap(field);
    game.Type(text);
}

// Half a second gives the server time to answer; messages about the fields themselves come through
// the same check.
bool SendingAnswers(Game& game, std::string_view answer)
{
    game.Tap("Send");
    game.Advance(0.5);
    return game.Shows(answer);
}

} // namespace

TEST(Settings, SwitchesActAtOnceAndSurviveARestart)
{
    Game game;
    game.Tap("Settings");
    game.Tap("Sound");
    // Counted after the sound has been switched off, so the taps that follow must add nothing to
    // the list.
    const std::size_t heard = game.Sounds().size();
    game.Tap("Music");
    game.Tap("Notifications");
    EXPECT_EQ(game.Sounds().size(), heard);
    EXPECT_FALSE(AudioManager::Instance->MusicEnabled());

    game.Restart();
    game.UntilMenu();
    game.Tap("Settings");
    game.UntilShown("Sound/CrossLine");
    EXPECT_TRUE(game.IsShown("Music/CrossLine"));
    EXPECT_EQ(game.Text("Notifications"), "Notifications: OFF");
    EXPECT_FALSE(game.IsShown("Restore Purchases"));

    // No server is connected in this test, so the attempt has to end in a message and leave the
    // settings open.
    game.Tap("Connect");
    game.Advance(0.5);
    EXPECT_TRUE(game.Shows("There's no internet connection."));
    EXPECT_TRUE(game.Dialog());
}

TEST(Settings, NicknameAndCountryComeBackToThem)
{
    Game game;
    game.Tap("Settings");
    for (const std::string option : {"Nickname", "Country"}) {
        // The option's name builds both paths, for example "MenuSettingsDialog/Country" and then
        // "ChooseCountryDialog/Close".
        game.Tap("MenuSettingsDialog/" + option);
        game.Tap("Choose" + option + "Dialog/Close");
        game.UntilShown("MenuSettingsDialog");
    }
}

TEST(RateUs, OnlyRatingIsRememberedAndAppleOpensNothing)
{
    for (const auto profile : {platform::Profile::Android, platform::Profile::Apple}) {
        Game game{Save(), {.profile = profile}};
        game.Open<RateUsDialog>();
        game.Tap("Close");
        game.UntilNoDialog();
        EXPECT_FALSE(PlayerData::Instance->IsRateUsAlreadyClicked());

        game.Open<RateUsDialog>();
        game.Tap("Rate");
        EXPECT_TRUE(PlayerData::Instance->IsRateUsAlreadyClicked());
        // The click is remembered on both platforms, but only Android opens an address.
        EXPECT_EQ(game.Host().TestDevice().openedUrls.size(), profile == platform::Profile::Apple ? 0u : 1u);
    }
}

TEST(Faq, ComesFromTheServerAndThenFromTheCache)
{
    TestServer server;
    OnlineGame game{server};
    OpenSupport(game);
    const std::size_t questions = Questions(game);
    ASSERT_GT(questions, 0u);
    game.Tap("Question");
    game.Advance(0.5);
    EXPECT_GT(game.Find("Question").Size().y, 208);

    // With the server gone, the same number of questions has to come from the cache, along with
    // the error message.
    server.Stop();
    OpenSupport(game);
    EXPECT_EQ(Questions(game), questions);
    EXPECT_TRUE(game.Shows("Connection error, please try again later."));
}

TEST(Faq, IsFetchedAgainWhenItsCacheIsOfNoUse)
{
    TestServer server;
    OnlineGame game{server};
    OpenSupport(game);
    const std::size_t questions = Questions(game);
    const int version = FaqCache::LocalFAQVersion();
    const std::filesystem::path path = FileUtils::DataPath(FaqCache::FAQ_PATH);

    // Cut off in the middle of the JSON, while the stored version number stays as it was. The
    // number alone would make the cache look current, so the text has to be parsed before it is
    // relied on.
    FileUtils::SaveText(path, R"({"version": 1, "faq": [{"tit)");
    OpenSupport(game);
    EXPECT_EQ(Questions(game), questions);
    EXPECT_EQ(FaqCache::LocalFAQVersion(), version);

    // A folder in the file's place makes the write fail.
    std::filesystem::remove(path);
    // The subfolder turns the path into a folder that is not empty. The file had to be removed
    // first, since no folder can be created below a file.
    std::filesystem::create_directories(path / "obstacle");
    // Without a stored version the FAQ is fetched again. It must be shown although it cannot be
    // saved, and the version must stay unset, or it would vouch for a file that was never written.
    game.Host().preferences->DeleteKey(FaqCache::FAQ_VERSION_KEY);
    OpenSupport(game);
    EXPECT_EQ(Questions(game), questions);
    EXPECT_FALSE(game.Host().preferences->HasKey(FaqCache::FAQ_VERSION_KEY));
}

TEST(Faq, AnUnreadableAnswerIsAConnectionErrorAndIsNotKept)
{
    Game game;
    CannedBackend backend{game};
    Backend::DataStructures::MorvexFaq answer;
    // The answer itself arrives intact with a version, and only the text inside it is not JSON.
    // Storing the 7 would mark an unusable FAQ as fetched.
    answer.version = 7;
    answer.jsonString = "<html>";
    backend.Answer(Backend::ServerInfo::API_FAQ, answer);
    backend.Connect();
    OpenSupport(game);
    EXPECT_TRUE(game.Shows("Connection error, please try again later."));
    EXPECT_FALSE(game.Host().preferences->HasKey(FaqCache::FAQ_VERSION_KEY));
}

TEST(ContactForm, ChecksItsFieldsAndSendsOneTicketADay)
{
    TestServer server;
    OnlineGame game{server};
    OpenSupport(game);
    game.Tap("Contact");
    EXPECT_TRUE(SendingAnswers(game, "Issue cannot be empty!"));
    // 19 characters, four words of four letters and three spaces, but 35 bytes in UTF-8. Refusing
    // it shows that characters are counted; the "!" added next makes exactly 20.
    Fill(game, "Issue", "Żółć żółć żółć żółć");
    EXPECT_TRUE(SendingAnswers(game, "Issue must be at least 20 characters long!"));
    Fill(game, "Issue", "!");
    EXPECT_TRUE(SendingAnswers(game, "Email cannot be empty!"));
    Fill(game, "Email", "pat@example.com");
    EXPECT_TRUE(SendingAnswers(game, "Thank you!"));

    OpenSupport(game);
    game.Tap("Contact");
    Fill(game, "Issue", "And another thing, while I am here.");
    Fill(game, "Email", "pat@example.com");
    EXPECT_TRUE(SendingAnswers(game, "We can send only one ticket per day!"));
    server.Stop();
    // The form is still filled in, and now the answer is a connection error: the daily limit is
    // reported by the server and not by the form.
    EXPECT_TRUE(SendingAnswers(game, "There was an error. Please try again later!"));
}

TEST(DeveloperTools, ExistOnlyInADeveloperBuildAndTakeOnlyWholeNumbers)
{
    // This ordinary game lasts only for the one statement, so it is gone before the developer
    // build starts.
    EXPECT_FALSE(Game().IsShown("DeveloperTools"));

    // The confirmation comes before the menu, so the game must not run on to the menu by itself.
    // Seven coins differ from both 0 and 12, which would expose "12x" being read as nothing or as
    // its leading digits.
    Game game{Save().WithCoins(7), {.developer = true, .boots = false}};
    game.Tap("DeveloperConfirmation");
    game.UntilMenu();
    game.Tap("DeveloperTools");
    Fill(game, "CoinsInput", "12x");
    game.Tap("SetCoins");
    Fill(game, "BoostersInput", "3");
    Fill(game, "TypeInput", "99");
    game.Tap("SetBoosters");
    Fill(game, "LevelInput", "42");
    game.Tap("SetLevel");
    EXPECT_EQ(PlayerData::Instance->GetCoins(), 7);
    EXPECT_EQ(LevelManager::GetCurrentLevelNumber(), 42);
    game.UntilMenu();
    EXPECT_EQ(game.Dialog<DeveloperToolsDialog>(), nullptr);
    EXPECT_EQ(game.Text("LevelText"), "Level 42") << "at once, without a restart";

    game.Tap("DeveloperDrawer");
    for (const char* tool : {"Logs", "TestList", "ShopPage", "TabBar", "Texts", "MixedParticles"}) {
        game.Tap(std::string("DeveloperPanel/") + tool);
        game.Advance(0.6);
    }
    EXPECT_EQ(game.Text("Logs"), "Logs: Off");
    // The tap on TabBar has hidden the tabs, so the play tab is gone with them.
    EXPECT_FALSE(game.IsShown("PlayTab"));
}
