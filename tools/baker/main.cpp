/*
 * The baker's command line. Each subcommand writes its arguments into one shared Options; its
 * callback, which runs inside app.parse, then opens a Cache and calls the matching bake function.
 * Failures travel as exceptions to main, which prints them and turns them into the exit status.
 */
#include "baker/common/BakeError.h"
#include "baker/pictures/Atlas.h"
#include "baker/pictures/ContactSheet.h"
#include "baker/sound/SoundBank.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <libxml/parser.h>

using namespace baker;

namespace {

// Defaults for what the command line leaves out. Every name starts with the empty prefix, so the
// default singles out no sprite.
struct Options {
    std::string assets = "assets";
    std::string cache = "build/bake-cache";
    std::string out;
    std::vector<std::string> prefixes = {""};
    SheetOptions sheet;
};

// A font's file name in the output, its file name on the system, and the package to name in the
// error when it is not installed.
struct Font {
    std::string_view baked;
    std::string_view installed;
    std::string_view package;
};

constexpr Font FONTS[] = {
    {"display.otf", "Dosis-ExtraBold.otf", "fonts-dosis"},
    {"body.otf", "Dosis-Bold.otf", "fonts-dosis"},
    {"fallback.ttf", "DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
};

std::vector<Sprite> Sprites(const Options& options, Cache& cache)
{
    // libxml2 wants its parser set up in one thread before several use it, so this comes ahead of
    // all parsing.
    xmlInitParser();
    std::vector<Sprite> sprites = RenderSprites(ArtLibrary(Path(options.assets) / "art"), options.prefixes, cache);
    fmt::print("{} sprites, {} rendered\n", sprites.size(), cache.Misses());
    return sprites;
}

void BakePictures(const Options& options, Cache& cache)
{
    WriteAtlas(Sprites(options, cache), options.out, cache);
}

void BakeSheet(const Options& options, Cache& cache)
{
    WriteFile(options.out, DrawContactSheet(Sprites(options, cache), options.sheet));
}

void BakeSounds(const Options& options, Cache& cache)
{
    const size_t count = WriteSoundBank(RecipeBook(Path(options.assets) / "sound"), options.out, cache);
    fmt::print("{} sounds, {} rendered\n", count, cache.Misses());
}

void CopyFiles(const Options& options, Cache&)
{
    const Path out = options.out;
    for (const Font& font : FONTS) {
        WriteFile(out / "fonts" / font.baked, ReadFile(FindSystemFile("fonts", font.installed, font.package)));
    }
    std::set<Path> levels;
    for (const Path& file : ListFiles(Path(options.assets) / "Levels")) {
        // The path is recorded and written in one go: assets/Levels/a.txt lands in
        // <out>/Levels/a.txt. insert answers an iterator to the stored path, which is then the
        // target of the write.
        WriteFile(*levels.insert(out / file.lexically_relative(options.assets)).first, ReadFile(file));
    }
    // Deletes baked levels whose source is gone. It has to follow the loop, since a level not yet
    // in the set would be removed.
    RemoveAllBut(out / "Levels", levels);
}

void AddCommands(CLI::App& app, Options& options)
{
    // Answers the subcommand, so that the caller can add options to it, as "sheet" does. The
    // options of all subcommands point at the same fields, which works because main allows just
    // one subcommand per run.
    const auto add = [&](const char* name, const char* summary, void (*run)(const Options&, Cache&)) {
        CLI::App* command = app.add_subcommand(name, summary);
        command->add_option("--assets", options.assets, "The folder of sources");
        command->add_option("--cache", options.cache, "Where results are kept")->envname("TUMBLIX_BAKE_CACHE");
        command->add_option("--out", options.out, "Where to write")->required();
        // `options` is held by reference and read when the callback runs, so it must outlive the
        // parse. `run` is copied, because the parameter is gone by then.
        return command->callback([&options, run] {
            Cache cache(options.cache);
            run(options, cache);
        });
    };
    add("pictures", "Bake the art into atlases", BakePictures);
    add("sounds", "Bake the recipes and scores into Ogg files", BakeSounds);
    add("files", "Copy the fonts and the levels", CopyFiles);

    CLI::App* sheet = add("sheet", "Draw a labelled contact sheet as a PNG", BakeSheet);
    sheet->add_option("prefix", options.prefixes, "How the names of the wanted sprites start");
    sheet->add_option("--cell", options.sheet.cell, "Pixels for each sprite")->check(CLI::Range(16, PAGE_SIDE));
    sheet->add_option("--columns", options.sheet.columns, "Sprites in a row");
    sheet->add_option("--background", options.sheet.background, "An SVG colour");
    sheet->add_flag("--grey", options.sheet.grey, "Drop the colours, to see whether shapes alone tell things apart");
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App app("Bakes the sources under assets/ into the files that the game loads.");
    app.require_subcommand(1);
    AddCommands(app, options);
    try {
        app.parse(argc, argv);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help this way too; exit prints the help or the error and answers the
        // fitting status.
        return app.exit(error);
    } catch (const BakeError& error) {
        // BakeError must be caught ahead of std::exception, its base. Its message already names a
        // source, so it is printed without the program's name.
        fmt::print(stderr, "{}\n", error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "tumblix-baker: error: {}\n", error.what());
    }
    return EXIT_FAILURE;
}
