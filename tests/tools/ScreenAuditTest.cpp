/*
 * Puts faulty and harmless nodes on a canvas of its own, steps the game once, and expects
 * AuditScreen to report the two visible faults and nothing else.
 */
#include "gallery/ScreenAudit.h"

#include "core/kit/Kit.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "support/Game.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// The gallery's pass in CI means something only if its audit finds what it looks for.
TEST(ScreenAudit, FindsOverflowingTextAndControlsAcrossTheEdgeButNotWhatIsHidden)
{
    Game game;
    // A clean start proves that the problems found later come from the nodes mounted below.
    EXPECT_THAT(AuditScreen(), IsEmpty()) << "the menu at rest";

    Node& canvas = Camera::AddCanvas(Scenes::Root(), "Faults", 10000);
    ui::Mount(canvas, kit::Label("A sentence far too long for its box").Size(60, 40).Name("Cramped"));
    // The offset from the corner carries this button over the screen's edge.
    ui::Mount(canvas,
              kit::SmallButton("Away").Dock(ui::Anchor::BottomRight, {100, 0}).Name("Away").OnClick(&canvas, [] {}));
    ui::Mount(canvas, kit::Label("Another sentence too long, but hidden").Size(60, 40).Hidden());
    ui::Mount(canvas, kit::Label("Faded and far too long").Size(60, 40).Alpha(0));
    ui::Mount(canvas, kit::Backdrop().OnClick(&canvas, [] {}).Size(1200, 400));
    game.Step();

    const std::vector<std::string> problems = AuditScreen();
    // ElementsAre wants exactly these two in this order, so a report on the hidden label, the
    // faded label or the clickable backdrop fails the test.
    EXPECT_THAT(problems,
                ElementsAre(HasSubstr("\"A sentence far too long for its box\" overflows its box"),
                            AllOf(HasSubstr("the control"), HasSubstr("Away"), HasSubstr("is outside the screen"))));
}

} // namespace
