/*
 * Follows what a player or developer can set from outside, on the command line and in the settings
 * file, through to the host that results. Bad input must end in one message that names the flag or
 * key at fault. The last test covers which addresses the device agrees to open.
 */
#include "platform/FatalError.h"
#include "platform/headless/HeadlessHost.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::HasSubstr;

// Puts a program name in front, because the parser gets its arguments in the form that main does,
// with the name at index 0.
CommandLine Parse(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "tumblix");
    return CommandLine::Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ShapesTheHost)
{
    const CommandLine line = Parse({"--platform", "apple", "--developer", "--size", "1536x2048", "--seed", "0",
                                    "--backend", "https://localhost:8443/"});
    // No exit code means that the game should go on and start.
    ASSERT_FALSE(line.exitCode);
    const HeadlessHost host(line.options);
    EXPECT_EQ(host.device->profile, Profile::Apple);
    EXPECT_TRUE(host.device->developer);
    EXPECT_EQ(host.window->SurfaceSize(), (Size{1536, 2048}));
    EXPECT_EQ(host.options.seed, 0U);
    // The slash at the end is dropped, so paths can be appended without doubling it.
    EXPECT_EQ(host.settings.backend.pictureHost, "https://localhost:8443");
}

TEST(CommandLine, RefusesABadFlagInOneLineThatNamesIt)
{
    // The sizes are one wider than tall, an empty one, one with text left over and one whose
    // number does not fit in 32 bits.
    const std::vector<std::vector<const char*>> mistakes{
        {"--platform", "toaster"},
        {"--size", "1920x1080"},
        {"--size", "0x0"},
        {"--size", "1080x1920x"},
        {"--size", "99999999999x1"},
        {"--seed", "-1"},
        {"--ca-file", "/no/such"},
        {"--backend", "http://unsafe.example"},
        {"--colour"},
    };
    for (const auto& mistake : mistakes) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Parse(mistake).exitCode, 2) << mistake.back();
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_THAT(message, HasSubstr(mistake.front()));
        // Exactly one line break, so the flag is named without a page of help around it.
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
    }
}

TEST(Settings, AreWrittenAtFirstRunAndThenFollowTheFile)
{
    HeadlessHost host;
    const auto file = host.files->ConfigFolder() / "settings.toml";
    // Building the host was enough to write the file with its defaults.
    EXPECT_THAT(ReadFile(file).value_or(""), HasSubstr("daily_ads_limit = 2"));

    // Replaces the whole file with a few keys. Dotted keys mean the same in TOML as keys under a
    // section heading.
    host.files->Write(file, "backend.url = 'https://play.example/'\nremote_config.daily_ads_limit = 5\n"
                            "services.ad_test_devices = ['one']");
    const Settings settings = Settings::Load(*host.files);
    EXPECT_EQ(settings.backend.pictureHost, "https://play.example");
    // The number 5 is kept as text. Keys that the new file leaves out, such as the one checked
    // next, fall back to their defaults.
    EXPECT_EQ(settings.remoteConfig.at("daily_ads_limit"), "5");
    EXPECT_EQ(settings.remoteConfig.at("shop_limited_offer_active"), "false");
    EXPECT_THAT(settings.services.adTestDevices, testing::ElementsAre("one"));
    EXPECT_EQ(settings.links.privacyPolicy, host.settings.links.privacyPolicy);
}

TEST(Settings, ReportABadValueWithItsFileKeyAndReason)
{
    const std::map<std::string, std::string> cases{
        {"backend.url = 'http://play.example'", "backend.url must be an https address"},
        {"backend.url = 443", "backend.url must be a quoted text"},
        {"backend.uri = ''", "backend.uri is not a setting"},
        {"backend = 1", "backend must be a [section]"},
        {"backend.ca_file = 'none.pem'", "backend.ca_file names /config/none.pem"},
        {"links.website = 'file:///etc/passwd'", "links.website must be an http"},
        {"services.ad_test_devices = [1]", "services.ad_test_devices must hold only quoted texts"},
        {"remote_config.daily_ads_limit = 'many'", "remote_config.daily_ads_limit must be a whole number"},
        {"\n[links", "line 2"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Settings::Parse(each.first, "/config/settings.toml"); },
                    testing::ThrowsMessage<FatalError>(HasSubstr("/config/settings.toml: " + each.second)));
    }
}

TEST(Device, OpensOnlyWebAndMailAddresses)
{
    HeadlessHost host;
    for (const char* url : {"https://tumblix.example/terms?a=1&b=2", "mailto:support@tumblix.example"}) {
        EXPECT_TRUE(host.device->OpenUrl(url)) << url;
    }
    // Other schemes, bare paths and an empty text are refused, and so is a web address with a
    // space in it.
    for (const char* url : {"", "--help", "/bin/sh", "file:///etc/passwd", "javascript:alert(1)", "https://a b"}) {
        EXPECT_FALSE(host.device->OpenUrl(url)) << url;
    }
}

} // namespace
} // namespace platform
