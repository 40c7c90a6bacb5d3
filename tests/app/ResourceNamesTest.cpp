/*
 * Reads the sources line by line, picks out the string literals that begin with a known resource
 * folder, and checks that a sprite or sound exists for each.
 */
#include "engine/audio/Audio.h"
#include "support/Game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

// Screens that no test opens in a given state may still name a picture, so the names are read from the source itself.
TEST(ResourceNames, EveryPictureAndSoundThatTheCodeNamesIsBaked)
{
    const Game game{Save(), {.boots = false}};
    // The first group is the name and the second the character that ends it. "icons/quest_{}"
    // gives `icons/quest_` and a brace, which marks a name completed at run time.
    const std::regex literal(
        R"re("((?:backgrounds|emoji|flags|fx|icons|kit|music|pictures|rigs|tutorials|board)/[\w/-]*)(["{]))re");
    int checked = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(TUMBLIX_SOURCE_DIR "/src")) {
        std::ifstream source(file.is_regular_file() ? file.path() : "");
        for (std::string line; std::getline(source, line);) {
            if (line.find('"') == std::string::npos || line.starts_with("#include") ||
                line.find("///") != std::string::npos) {
                continue;
            }
            for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match) {
                const std::string name = (*match)[1];
                // An unfinished name can only be checked as a prefix that some sprite has. Sounds
                // are not looked up this way, so a bare `music/` is let through.
                const bool isPrefix = (*match)[2] == "{" || name.ends_with('_') || name.ends_with('/');
                // A whole name may also stand for a numbered series, found by its first picture,
                // `_0`.
                const bool resolves = isPrefix
                                          ? name == "music/" || !Sprite::Names(name).empty()
                                          : Sprite::Exists(name) || Sprite::Exists(name + "_0") || Sound::Exists(name);
                EXPECT_TRUE(resolves) << name << " in " << file.path();
                ++checked;
            }
        }
    }
    // Without this the test would pass if the pattern or the folder matched nothing at all.
    EXPECT_GT(checked, 0);
}
