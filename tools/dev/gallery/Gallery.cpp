/*
 * Runs the gallery command: picks pages by name, starts a new game for each, brings it to its
 * screen, audits it and saves a picture if a folder was given. The pages arrive before that, when
 * each GalleryPages constant runs its constructor during static initialisation. Photograph turns
 * whatever goes wrong on a page into a list of problems, and Run prints them and reports through
 * its exit code whether there were any.
 */
#include "gallery/Gallery.h"

#include "Commands.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "gallery/ScreenAudit.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

struct Options {
    std::filesystem::path out;
    std::string size = "1080x1920";
    std::vector<std::string> prefixes;
    bool listOnly = false;
};

std::vector<GalleryPage>& AllPages()
{
    // A local static is built on first use, so it exists whichever file's constant registers
    // first; a global vector might still be unbuilt then.
    static std::vector<GalleryPage> pages;
    return pages;
}

std::vector<GalleryPage> ChoosePages(const std::vector<std::string>& prefixes)
{
    std::vector<GalleryPage> pages = AllPages();
    std::erase_if(pages, [&prefixes](const GalleryPage& page) {
        const auto begins = [&page](const std::string& prefix) { return page.name.starts_with(prefix); };
        return !prefixes.empty() && std::ranges::none_of(prefixes, begins);
    });
    if (pages.empty()) {
        throw std::invalid_argument("no screen has such a name; --list shows them all");
    }
    // Registration order depends on the order of static initialisation across files, so sorting
    // keeps the output from changing with the build.
    std::ranges::sort(pages, {}, &GalleryPage::name);
    return pages;
}

/// Returns the page's problems. Without a folder it only checks, which needs no drawing.
std::vector<std::string> Photograph(const GalleryPage& page, platform::Size size, const std::filesystem::path& folder)
try {
    GameOptions options = page.options;
    options.size = size;
    options.draws = !folder.empty();
    Game game(page.save, options);
    page.show(game);
    game.Step();
    std::vector<std::string> problems = AuditScreen();
    if (const auto file = folder / (page.name + ".png"); options.draws && !platform::SavePng(game.Screenshot(), file)) {
        problems.push_back("cannot write " + file.string());
    }
    // Collected last, so that errors from taking the screenshot count too.
    std::ranges::move(game.TakeErrors(), std::back_inserter(problems));
    return problems;
} catch (const std::exception& error) {
    // A page that throws yields this one problem, and the run goes on with the next page.
    return {error.what()};
}

int Run(const Options& options)
{
    const auto size = platform::ParseSize(options.size);
    if (!size) {
        throw std::invalid_argument("--size takes a portrait size such as 1080x1920");
    }
    if (!options.out.empty()) {
        std::filesystem::create_directories(options.out);
    }
    const std::vector<GalleryPage> pages = ChoosePages(options.prefixes);
    int faulty = 0;
    for (const GalleryPage& page : pages) {
        if (options.listOnly) {
            fmt::print("{}\n", page.name);
            continue;
        }
        const std::vector<std::string> problems = Photograph(page, *size, options.out);
        for (const std::string& problem : problems) {
            fmt::print("{}: {}\n", page.name, problem);
        }
        // Counts pages, not problems: three problems on one page add 1.
        faulty += problems.empty() ? 0 : 1;
    }
    if (!options.listOnly) {
        fmt::print("{} screens at {}, {} with problems\n", pages.size(), options.size, faulty);
    }
    return faulty == 0 ? 0 : 1;
}

} // namespace

GalleryPages::GalleryPages(std::initializer_list<GalleryPage> pages)
{
    AllPages().insert(AllPages().end(), pages);
}

void ShowSheet(const ui::Element& content)
{
    constexpr int ABOVE_EVERYTHING = 10000;
    Node& canvas = Camera::AddCanvas(Scenes::Root(), "Sheet", ABOVE_EVERYTHING);
    ui::Mount(canvas, ui::Stack({kit::Backdrop(), content}).Fill());
}

Command DeclareGallery(CLI::App& app)
{
    // Shared, because the parser fills these fields through references after this function has
    // returned, and the command reads them later still.
    const auto options = std::make_shared<Options>();
    app.add_option("--out", options->out, "The folder for the pictures; without it the screens are only checked");
    app.add_option("--size", options->size, "The screen, as WxH")->capture_default_str();
    app.add_flag("--list", options->listOnly, "Only print the screens' names");
    app.add_option("names", options->prefixes, "Only the screens whose names begin like one of these");
    return [options] { return Run(*options); };
}
