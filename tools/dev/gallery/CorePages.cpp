/*
 * Registers pictures of the application's own screens: loading, sync, toast, message dialogs and a
 * sheet of particle effects. Each page pairs a name with a function that brings the running game
 * to one moment and returns there, so the seconds passed to Advance decide what the picture
 * catches. Pages that need another start give their own save or options; the others take the
 * defaults of GalleryPage.
 */
#include "core/SortingOrder.h"
#include "core/app/ApplicationManager.h"
#include "core/app/Loading.h"
#include "core/dialogs/ApplicationExitDialog.h"
#include "core/dialogs/DownloadUpdateDialog.h"
#include "core/dialogs/MessageDialog.h"
#include "core/effects/ParticlePresets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "gallery/Gallery.h"

#include <fstream>

namespace {

void ShowLoading(Game& game)
{
    Loading::Instance->Show(false);
    game.Advance(1);
}

void ShowSyncPanel(Game& game, bool fb)
{
    ApplicationManager::Instance->ShowSyncPanel(fb);
    game.Advance(2);
}

void ShowToast(Game& game)
{
    ApplicationManager::AnimateTxt("You need an internet connection to see the other players' scores.");
    game.Advance(0.5);
}

void ShowMessage(Game& game)
{
    game.Open<MessageDialog>("Team is full", "This team has no room left. Try another one, or start your own!");
}

/// A start on a saved game that cannot be read, and has no good copy.
void ShowLostGame(Game& game)
{
    const std::filesystem::path data = game.Host().files->DataFolder();
    for (const char* name : {"preferences", "preferences.previous"}) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement, and
        // the damage is on disk before the restart below. Both names are overwritten, since one
        // intact file would still be a good copy.
        std::ofstream(data / name, std::ios::binary) << "damaged";
    }
    game.KillAndRestart();
    game.UntilDialog<MessageDialog>();
}

void ShowParticlePresets(Game& game)
{
    using namespace ParticlePresets;
    constexpr float SIZE = 260;
    const std::pair<const char*, Emitter> presets[] = {
        {"Sparkles", Sparkles(SIZE)},
        {"Glints", Glints(SIZE)},
        {"Motes", Motes({SIZE, SIZE})},
        {"Aura", Aura(SIZE)},
        {"Radiance", Radiance(SIZE)},
        {"SparkleTrail", SparkleTrail(SIZE / 2)},
        {"SmokeTrail", SmokeTrail(SIZE / 2)},
        {"ConfettiRain", ConfettiRain({SIZE, SIZE / 2})},
        {"StarBurst", StarBurst(SIZE)},
        {"SparkBurst", SparkBurst(SIZE)},
        {"Shockwave", Shockwave(SIZE)},
        {"Flash", Flash(SIZE)},
        {"Puff", Puff(SIZE)},
        {"Confetti", Confetti(SIZE)},
        {"Firework", Firework(SIZE)},
        {"Fountain", Fountain(SIZE, {"fx/coin"})},
    };
    ui::Elements cells;
    for (const auto& [name, emitter] : presets) {
        // Sixteen presets in four columns make four rows, 4 * 260 = 1040 wide and 4 * 340 = 1360
        // high before any gaps. The extra 80 of height leaves room for the label below the effect.
        cells.push_back(
            ui::Stack({kit::Particles(emitter), kit::Label(name, 32).Dock(ui::Anchor::Bottom)}).Size(SIZE, 340));
    }
    Node& canvas = Camera::AddCanvas(Scenes::Root(), "Presets", SortingOrder::LOADING);
    ui::Mount(canvas, ui::Stack({kit::Backdrop(), ui::Grid(4, cells)}).Fill());

    game.Advance(2);
    // After two seconds the looping effects have filled out, but a burst may be over. Those that
    // do not loop are played again, and the short wait below catches them just after they start.
    canvas.Visit([](Node& node) {
        if (auto* particles = node.Get<ParticleSystem>(); particles && !particles->emitter.loops) {
            particles->Play();
        }
    });
    game.Advance(0.2);
}

const GalleryPages PAGES{
    {"Boot-developer", [](Game& game) { game.Advance(1); }, Save(), {.developer = true, .boots = false}},
    {"TermsOfUse", [](Game& game) { game.Advance(1); }, Save::Fresh()},
    {"Loading-first", [](Game& game) { game.Advance(0.5); }, Save(), {.boots = false}},
    {"Loading", ShowLoading},
    {"SyncPanel", [](Game& game) { ShowSyncPanel(game, false); }},
    {"SyncPanel-facebook", [](Game& game) { ShowSyncPanel(game, true); }},
    {"Toast", ShowToast},
    {"MessageDialog", ShowMessage},
    {"MessageDialog-lostGame", ShowLostGame},
    {"ApplicationExitDialog", [](Game& game) { game.Open<ApplicationExitDialog>(); }},
    {"DownloadUpdateDialog", [](Game& game) { game.Open<DownloadUpdateDialog>(); }},
    {"ParticlePresets", ShowParticlePresets},
};

} // namespace
