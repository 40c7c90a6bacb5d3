/*
 * Walks the nodes of the top scene and describes in a sentence each text that overflows and each
 * control that leaves the screen. Nodes that the driver does not count as visible are passed over,
 * and an empty result means that nothing was found.
 */
#include "gallery/ScreenAudit.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "support/Driver.h"

#include <fmt/format.h>

namespace {

/// In interface units: a button's shadow or bounce may cross the edge.
constexpr float EDGE_TOLERANCE = 12;

bool SticksOut(const Node& control)
{
    const float tolerance = EDGE_TOLERANCE * Camera::CanvasScale();
    const Rect screen{Camera::WorldRect().min - tolerance, Camera::WorldRect().max + tolerance};
    const Rect rect = control.WorldRect();
    // A control about as wide as the screen or wider is taken for a backdrop, which may reach past
    // the edges.
    const bool isBackdrop = rect.Size().x >= Camera::WorldSize().x - tolerance;
    return !isBackdrop && !(screen.Contains(rect.min) && screen.Contains(rect.max));
}

} // namespace

std::vector<std::string> AuditScreen()
{
    std::vector<std::string> problems;
    Scenes::Top().Visit([&problems](const Node& node) {
        if (!Driver::IsVisible(node)) {
            return;
        }
        if (const auto* text = node.Get<Text>(); text && !node.GetInParents<TextField>() && text->Overflows()) {
            problems.push_back(fmt::format("\"{}\" overflows its box at {}", text->GetText(), node.Path()));
        }
        // Controls in a scroll view are left out, since scrolling can bring them in.
        if (node.Get<EventTrigger>() && !node.GetInParents<ScrollView>() && SticksOut(node)) {
            problems.push_back(fmt::format("the control {} is outside the screen", node.Path()));
        }
    });
    return problems;
}
