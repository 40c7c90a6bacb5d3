/*
 * Checks that saved preferences survive crashes, full disks and damage. A hook on each file step
 * lets a test fail or break off a save at an exact point, and restarting the host on the same home
 * folder shows what reached the disk. Other tests cover access rights, the lock against a second
 * game and the device id.
 */
#include "platform/FatalError.h"
#include "platform/PreferencesFormat.h"
#include "platform/headless/HeadlessHost.h"

#include <gmock/gmock.h>

#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Thrown out of a file step to break off a save on the spot. It is no std::exception, so a handler
// for those does not stop it.
struct PowerCut {};

class Saving : public testing::Test {
protected:
    Saving() { Restart(); }

    void Restart()
    {
        // The old host must go first, because a second one on the same folder is refused while it
        // runs.
        host.reset();
        host = std::make_unique<HeadlessHost>(LaunchOptions{.home = home.Path()});
    }

    bool SaveCoins(int coins)
    {
        host->preferences->SetInt("coins", coins);
        return host->preferences->Save();
    }

    int CoinsAfterRestart()
    {
        Restart();
        return host->preferences->GetInt("coins", -1);
    }

    /// Calls `fault` in place of the given step of the next save, counting from 0.
    void Sabotage(int step, std::function<bool()> fault)
    {
        // Counts down at each step: for step 2 the hook answers true twice, then asks the fault,
        // and then answers true again. The fault therefore strikes once, and a later save goes
        // through.
        host->files->SetStepHook([step, fault](FileStep, const fs::path&) mutable { return step-- != 0 || fault(); });
    }

    // Counts the file steps of a save that replaces an earlier one. The first save provides that
    // earlier file, and the second needs another value, since saving unchanged data takes no
    // steps. The hook is removed at the end because it refers to a local variable.
    int CountStepsOfASave()
    {
        SaveCoins(1);
        int steps = 0;
        host->files->SetStepHook([&steps](FileStep, const fs::path&) { return ++steps > 0; });
        SaveCoins(2);
        host->files->SetStepHook({});
        return steps;
    }

    fs::path Data(std::string_view name) const { return host->files->DataPath(name); }

    // Outlives every host that a test starts, so the files remain over a restart.
    TemporaryFolder home;
    std::unique_ptr<HeadlessHost> host;
};

TEST_F(Saving, KeepsEveryTypeAndAnyBytes)
{
    // Holds line breaks, a zero byte and a byte that is not valid in UTF-8. The length of 16 is
    // given because the zero would end the text early.
    const std::string awkward("a\n\0 3:\xff\nchecksum", 16);
    host->preferences->SetInt("int", INT32_MIN);
    host->preferences->SetFloat("float", 0.1F);
    host->preferences->SetString(awkward, awkward);
    host->preferences->SetString("empty", "");
    host->preferences->SetInt("deleted", 1);
    // Saved once with the key, so that its deletion has to reach the disk as well.
    ASSERT_TRUE(host->preferences->Save());
    host->preferences->DeleteKey("deleted");
    ASSERT_TRUE(host->preferences->Save());

    Restart();
    const PreferenceMap expected{{"int", INT32_MIN}, {"float", 0.1F}, {awkward, awkward}, {"empty", ""}};
    EXPECT_EQ(host->preferences->All(), expected);
    // A value of another type counts as missing and is not converted.
    EXPECT_EQ(host->preferences->GetString("int", "fallback"), "fallback");
}

TEST_F(Saving, CutShortAtAnyStepLeavesTheOldGameOrTheNew)
{
    const int steps = CountStepsOfASave();
    // Keeps the loop below from passing with hardly a step to try.
    ASSERT_GE(steps, 5);
    for (int step = 0; step < steps; ++step) {
        ASSERT_TRUE(SaveCoins(100));
        Sabotage(step, []() -> bool { throw PowerCut(); });
        EXPECT_THROW(SaveCoins(200), PowerCut);
        // Only the last step comes after the new file has taken its place. With 5 steps, a cut at
        // 0 to 3 leaves 100 and a cut at 4 leaves 200.
        const bool renamed = step == steps - 1;
        EXPECT_EQ(CoinsAfterRestart(), renamed ? 200 : 100) << "step " << step;
        EXPECT_TRUE(SaveCoins(300)) << "over what step " << step << " left";
        EXPECT_FALSE(fs::exists(Data("preferences.damaged-1")));
    }
}

TEST_F(Saving, OnAFullDiskIsReportedAndMadeUpForLater)
{
    // The last step is left out, as the new file is already in place by then.
    const int stepsThatMatter = CountStepsOfASave() - 1;
    for (int step = 0; step < stepsThatMatter; ++step) {
        ASSERT_TRUE(SaveCoins(100));
        const auto before = ReadFile(Data("preferences"));
        Sabotage(step, [] { return false; });
        EXPECT_FALSE(SaveCoins(200)) << "step " << step;
        EXPECT_EQ(ReadFile(Data("preferences")), before);
        // Nothing is set again here, so the failed save must have kept the change marked as
        // unsaved.
        EXPECT_TRUE(host->preferences->Save());
        EXPECT_EQ(CoinsAfterRestart(), 200);
    }
}

TEST_F(Saving, TouchesNoFileWhenNothingChanged)
{
    SaveCoins(100);
    // The very first file step would throw, so the save passes only if it takes none.
    Sabotage(0, []() -> bool { throw PowerCut(); });
    EXPECT_TRUE(SaveCoins(100));
}

TEST_F(Saving, SetsADamagedFileAsideAndUsesThePreviousCopy)
{
    SaveCoins(100);
    // Each round saves 200 over 100, so the previous copy holds 100 when the current file is
    // spoilt. An empty file counts as damage too, and each damaged file gets its own number, so
    // the second does not replace the first.
    for (const std::string damage : {"first", ""}) {
        SaveCoins(200);
        std::ofstream(Data("preferences")) << damage;
        EXPECT_EQ(CoinsAfterRestart(), 100);
    }
    EXPECT_EQ(ReadFile(Data("preferences.damaged-1")), "first");
    EXPECT_EQ(ReadFile(Data("preferences.damaged-2")), "");
}

TEST(PreferencesFormat, NoticesEveryTruncationAndChangedByte)
{
    const std::string file = EncodePreferences({{"coins", 600}, {"name", "Ada"}});
    ASSERT_TRUE(DecodePreferences(file));
    for (std::size_t index = 0; index < file.size(); ++index) {
        std::string changed = file;
        // Flips one bit of each byte in turn. The cut below runs from an empty text to one that
        // lacks only its last byte.
        changed[index] ^= 1;
        EXPECT_FALSE(DecodePreferences(changed)) << index;
        EXPECT_FALSE(DecodePreferences(file.substr(0, index))) << index;
    }
}

TEST_F(Saving, IsPrivateAndStaysInsideTheDataFolder)
{
    // A leading slash still means a place inside the data folder.
    ASSERT_TRUE(host->files->Write(Data("/pictures/me.png"), "picture"));
    EXPECT_EQ(fs::status(home.Path() / "data").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(home.Path() / "data/pictures/me.png").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // The path climbs out of the data folder by its second "..", so it is refused before any file
    // is touched.
    EXPECT_THROW(Data("pictures/../../config/settings.toml"), std::invalid_argument);
}

TEST_F(Saving, RefusesASecondGameAndAnUnusableFolder)
{
    EXPECT_THAT([&] { HeadlessHost second({.home = home.Path()}); },
                ThrowsMessage<FatalError>(HasSubstr("already running")));
    // The lock is a file, so no folder can be made there.
    EXPECT_THAT([&] { HeadlessHost second({.home = Data(".lock")}); },
                ThrowsMessage<FatalError>(HasSubstr("Cannot save in")));
    // Neither failed attempt may take the place of the host that is running.
    EXPECT_EQ(&Current(), host.get());
}

TEST_F(Saving, KeepsTheDeviceIdOverAReinstall)
{
    const std::string id = host->device->id;
    SaveCoins(100);
    // Removes the saved game but not the rest of the home folder, so the id must not depend on the
    // data folder.
    fs::remove_all(host->files->DataFolder());
    EXPECT_EQ(CoinsAfterRestart(), -1);
    EXPECT_EQ(host->device->id, id);
    EXPECT_NE(HeadlessHost().device->id, id);
}

} // namespace
} // namespace platform
