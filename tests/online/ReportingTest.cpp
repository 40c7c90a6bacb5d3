/*
 * Checks what the reporting services leave in the journal and how they take bad input. The remote
 * value, the purchase receipts and the push question are driven through a running game and then
 * counted with Reported. The last test writes to the journal directly and needs only a host.
 */
#include "online/analytics/MorvexFirebase.h"
#include "online/analytics/MorvexTenjin.h"
#include "online/push/OneSignalNotifications.h"
#include "services/reporting/Journal.h"
#include "services/store/Store.h"
#include "support/Online.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

TEST(RemoteConfig, GivesTheValuesOfAnEarlierFetch)
{
    Game game;
    auto& remote = game.Host().settings.remoteConfig;
    remote["daily_ads_limit"] = "5";
    // A fetch answers with what an earlier one brought, so the results lag by one call: 2 with
    // nothing fetched yet, then 5, then 2 again because "many" is no number.
    EXPECT_EQ(MorvexFirebase::FetchRemoteConfig_DailyAdsLimit(), 2);
    game.Frames(1);
    remote["daily_ads_limit"] = "many";
    EXPECT_EQ(MorvexFirebase::FetchRemoteConfig_DailyAdsLimit(), 5);
    game.Frames(1);
    EXPECT_EQ(MorvexFirebase::FetchRemoteConfig_DailyAdsLimit(), 2);
    EXPECT_EQ(Reported("crashes", "exception").size(), 1U);
}

TEST(Attribution, ReportsABrokenPayloadButNotAForeignReceipt)
{
    Game game;
    MorvexTenjin::TrackPurchase({.receipt = "no JSON"});
    EXPECT_THAT(Reported("crashes", "exception"), IsEmpty());
    MorvexTenjin::TrackPurchase({.receipt = R"({"Payload": "no JSON"})"});
    EXPECT_EQ(Reported("crashes", "exception").size(), 1U);
    EXPECT_THAT(Reported("attribution", "transaction"), IsEmpty());
}

TEST(Push, AsksForPermissionOncePerInstall)
{
    Game game;
    EXPECT_THAT(Reported("push", "permission_requested"), IsEmpty());
    OneSignalNotifications::RequestPermission();
    game.Restart();
    game.UntilMenu();
    OneSignalNotifications::RequestPermission();
    EXPECT_EQ(Reported("push", "permission_requested").size(), 1U);
}

TEST(Journal, StaysWithinItsLimitAndKeepsTheLatest)
{
    namespace Journal = services::Journal;
    const platform::HeadlessHost host;
    for (int line = 0; line < 1000; ++line) {
        Journal::Write("analytics", "filler", {{"text", std::string(1000, 'x')}});
    }
    // The line break and the invalid byte must not split or lose the entry. file_size throws for a
    // missing file, so the ".1" file has to exist too.
    Journal::Write("analytics", "last", {{"text", "two\nlines \xff"}});
    EXPECT_LE(std::filesystem::file_size(Journal::Path()), Journal::MAX_BYTES);
    EXPECT_LE(std::filesystem::file_size(Journal::Path() += ".1"), Journal::MAX_BYTES);
    EXPECT_EQ(Reported("analytics", "last").size(), 1U);
}
