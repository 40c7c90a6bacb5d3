/*
 * Turns the program's arguments into `LaunchOptions`, or into an exit code when the run should end
 * at once. `Parse` first registers the options, each bound to a field of the result, and then lets
 * CLI11 fill them in. Options that need more than plain text pass through a parser that returns an
 * empty optional to refuse. Such a refusal is thrown as a CLI11 error and ends in the same handler
 * as any other mistake.
 */
#include "platform/CommandLine.h"

#include "platform/Image.h"
#include "platform/ParseNumber.h"
#include "platform/net/Url.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace platform {
namespace {

constexpr int NARROWEST = 200;
constexpr int TALLEST_RATIO = 3;
constexpr int USAGE_ERROR = 2;

// The match is exact, so "Android" with a capital is refused.
std::optional<Profile> ParseProfile(std::string_view text)
{
    const std::map<std::string_view, Profile> profiles{
        {"android", Profile::Android}, {"apple", Profile::Apple}, {"windows", Profile::Windows}};
    const auto found = profiles.find(text);
    return found == profiles.end() ? std::nullopt : std::optional(found->second);
}

/// Adds an option whose text `parse` turns into `target`, or refuses.
template <typename Target, typename Parser>
CLI::Option* AddParsed(CLI::App& app, const std::string& name, Target& target, Parser parse, const char* expected)
{
    // The callback runs only during parsing and keeps a reference to `target` and the bare pointer
    // `expected`, so both must live until then.
    return app.add_option_function<std::string>(name, [&target, name, parse, expected](const std::string& text) {
        const auto value = parse(text);
        if (!value) {
            throw CLI::ValidationError(name, fmt::format("\"{}\" is not {}", text, expected));
        }
        target = *value;
    });
}

void AddOptions(CLI::App& app, LaunchOptions& options)
{
    app.set_version_flag("--version", "Tumblix Crush " TUMBLIX_VERSION);
    AddParsed(app, "--platform", options.profile, ParseProfile, "android, apple or windows")
        ->description("Behave as android (the default), apple or windows, which has the developer keys")
        ->type_name("NAME");
    app.add_flag("--developer", options.developer, "Run as a developer build");
    AddParsed(app, "--size", options.size, ParseSize, "a portrait size from 200 to 4096 pixels, such as 1080x1920")
        ->description("The screen's shape, and its size as far as the display allows (1080x1920)")
        ->type_name("WxH");
    app.add_option("--home", options.home, "Keep the saved game and the settings under this folder")->type_name("DIR");
    AddParsed(app, "--seed", options.seed, ParseNumber<std::uint64_t>, "a whole number from 0 up")
        ->description("Seed the game's chance, to play the same game again")
        ->type_name("N");
    AddParsed(app, "--backend", options.backendUrl, ParseBaseAddress, "an https address")
        ->description("Use this backend, whatever the settings say")
        ->type_name("URL");
    // A path that does not exist fails the parse. The blank description keeps the validator's own
    // wording out of the help.
    app.add_option("--ca-file", options.caFile, "Trust this certificate authority, whatever the settings say")
        ->check(CLI::Validator(CLI::ExistingFile).description(""))
        ->type_name("FILE");
}

} // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv)
{
    CommandLine result;
    CLI::App app("Tumblix Crush, a tap-to-clear puzzle game.", "tumblix");
    AddOptions(app, result.options);
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("tumblix: {}. See --help.\n", error.what());
    });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports help and version as errors too, with code 0. `exit` prints the text for
        // each, and every real mistake becomes 2.
        result.exitCode = app.exit(error) == 0 ? 0 : USAGE_ERROR;
    }
    return result;
}

std::optional<Size> ParseSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    // A number that cannot be read becomes 0, which the limits below refuse.
    const int width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = ParseNumber<int>(text.substr(cross + 1)).value_or(0);
    // The order matters: once the height is within MAX_IMAGE_SIDE and the width is no greater, the
    // product cannot overflow. A width of 200 allows heights from 200 to 600, so 200x601 is
    // refused.
    if (width < NARROWEST || height < width || height > MAX_IMAGE_SIDE || height > width * TALLEST_RATIO) {
        return std::nullopt;
    }
    return Size{width, height};
}

} // namespace platform
