#include "board/objects/Racks.h"

#include "board/BoardAssets.h"
#include "board/GameBoard.h"
#include "board/ObjectSpawner.h"
#include "board/effects/BreakAnimation.h"
#include "core/util/PlatformUtils.h"

namespace {

/// Where the cups stand on one shape of screen, in world units from the rack's middle: the outer cups of the
/// bottom row at (±a, yb) and the inner ones at (±b, -0.30), the middle row at (-c, ym), (0, ym), (c, ym), and the
/// top row at (±d, yt). The world is the same 10 units high on every shape, but a tile is not as wide.
struct CupLayout {
    float a, yb, b, c, ym, d, yt;
};

constexpr CupLayout CUP_LAYOUTS[] = {
    {0.40f, -0.28f, 0.14f, 0.27f, 0.02f, 0.14f, 0.32f},  // RATIO_9_16
    {0.40f, -0.28f, 0.14f, 0.27f, 0.02f, 0.14f, 0.35f},  // RATIO_3_5
    {0.40f, -0.29f, 0.14f, 0.27f, 0.03f, 0.14f, 0.34f},  // RATIO_3_4
    {0.42f, -0.28f, 0.15f, 0.28f, 0.04f, 0.15f, 0.38f},  // RATIO_2_3
    {0.40f, -0.28f, 0.14f, 0.27f, 0.03f, 0.14f, 0.35f},  // RATIO_5_8
    {0.36f, -0.28f, 0.12f, 0.23f, -0.02f, 0.12f, 0.25f}, // RATIO_2_2
};
constexpr float CUP_INNER_Y = -0.30f;
constexpr float CUP_WIDTH = 0.5f;

/// In world units, as the cups. Only the other shapes move the two lower eggs.
constexpr std::array<Vec2, 5> EGG_PLACES{
    {{-0.30f, 0.06f}, {0.30f, 0.06f}, {0, -0.03f}, {-0.26f, -0.25f}, {0.26f, -0.25f}}};
constexpr Vec2 OTHER_SHAPES_LOWER_EGG{0.24f, -0.22f};
constexpr std::array MIXED_EGG_COLORS = {BlockColor::RED, BlockColor::PURPLE, BlockColor::GREEN, BlockColor::BLUE,
                                         BlockColor::YELLOW};
constexpr float EGG_WIDTH = 0.65f;

struct RackCupJump {
    float height;
    float tilt;
    double seconds;
};

constexpr RackCupJump JUMPS[] = {{0.14f, 0, 0.3}, {0.09f, 14, 0.36}, {0.11f, -14, 0.42}};

/// From the bottom row up, which is the reverse of the order in which they go.
std::array<Vec2, 9> CupPlaces()
{
    const CupLayout& l = CUP_LAYOUTS[static_cast<std::size_t>(PlatformUtils::GetAspectRatio())];
    return {{{-l.a, l.yb},
             {-l.b, CUP_INNER_Y},
             {l.b, CUP_INNER_Y},
             {l.a, l.yb},
             {-l.c, l.ym},
             {0, l.ym},
             {l.c, l.ym},
             {-l.d, l.yt},
             {l.d, l.yt}}};
}

std::array<Vec2, 5> EggPlaces()
{
    std::array<Vec2, 5> places = EGG_PLACES;
    if (PlatformUtils::GetAspectRatio() == AspectRatio::RATIO_2_2) {
        places[3] = {-OTHER_SHAPES_LOWER_EGG.x, OTHER_SHAPES_LOWER_EGG.y};
        places[4] = OTHER_SHAPES_LOWER_EGG;
    }
    return places;
}

} // namespace

int Rack::Health() const
{
    return static_cast<int>(std::ranges::count(items, true, &Item::isPresent));
}

void Rack::Stock(std::span<const Vec2> places)
{
    while (items.size() < places.size()) {
        Node& wrapper = scaleContainer->AddChild("ItemWrapper");
        items.push_back({wrapper.AddChild("Item").Add<SpriteRenderer>()});
    }
    // The object is scaled to a tile, which differs from shape to shape.
    for (std::size_t index = 0; index < items.size(); ++index) {
        Item& item = items[index];
        item.picture->GetNode().Parent()->SetLocalPosition(places[index] / TileSize());
        item.isPresent = true;
        item.picture->SetActive(true);
    }
}

void Rack::KnockOut(Item& item, LargeObjectPart& part, FxType itemSound, FxType rackSound, int fewestToJump)
{
    item.isPresent = false;
    item.picture->SetActive(false);
    if (Health() >= fewestToJump && Engine::Draws()) {
        for (const Item& other : items) {
            if (other.isPresent) {
                Jump(other.picture->GetNode());
            }
        }
    }
    part.Report();
    PlaySound(itemSound);
    if (Health() == 0) {
        Collapse();
        PlaySound(rackSound);
    }
}

void Rack::Jump(Node& item)
{
    static const Curve hop = Curve::Through({{0, 0}, {0.35f, 1}, {0.7f, 0}, {0.85f, 0.2f}, {1, 0}});
    const RackCupJump& jump = Random::Effects().Pick(JUMPS);
    CompleteTweens(&item);
    Animate(item).LocalMoveY(jump.height, jump.seconds).Eased(hop);
    Animate(item).Turn(jump.tilt, jump.seconds).Eased(hop);
}

void BoardObject_Cup_Rack::Initialize(ObjectType type)
{
    SetType(type);
    Stock(CupPlaces());
    for (const Item& cup : items) {
        SetSpriteAndWidth(*cup.picture, PictureOf(ObjectType::OBJECT_CUP_RACK_CUP), CUP_WIDTH);
    }
}

void BoardObject_Cup_Rack::OnPartNeighbourCleared(LargeObjectPart& part, BlockColor /*color*/)
{
    part.ScheduleHit(0, HitType::PLAYER);
}

void BoardObject_Cup_Rack::OnPartHit(LargeObjectPart& part, HitType /*hitType*/, int /*hitID*/)
{
    Item& cup = items[Health() - 1];
    BreakAnimation::Show(part.Type(), cup.picture->GetNode().Position());
    // A last cup alone stays still.
    KnockOut(cup, part, FxType::CUP_RACK_CUP_EXPLOSION, FxType::CUP_RACK_EXPLOSION, 2);
}

void BoardObject_Egg_Rack::LayEggs(std::optional<BlockColor> singleColor)
{
    hitIDs.clear();
    Stock(EggPlaces());
    for (std::size_t index = 0; index < items.size(); ++index) {
        const BlockColor color = eggColors[index] = singleColor.value_or(MIXED_EGG_COLORS[index]);
        Item& egg = items[index];
        egg.isPresent = singleColor || ObjectSpawner::Instance->IsBlockColorAvailable(color);
        egg.picture->SetActive(egg.isPresent);
        SetSpriteAndWidth(*egg.picture, GlobalAssets::GetEggRackSpriteByColor(color), EGG_WIDTH);
    }
}

std::vector<std::size_t> BoardObject_Egg_Rack::EggsLeft(std::optional<BlockColor> color) const
{
    std::vector<std::size_t> indices;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].isPresent && (!color || eggColors[index] == color)) {
            indices.push_back(index);
        }
    }
    return indices;
}

bool BoardObject_Egg_Rack::HoldsEgg(BlockColor color) const
{
    return !EggsLeft(color).empty();
}

void BoardObject_Egg_Rack::OnPartNeighbourCleared(LargeObjectPart& part, BlockColor color)
{
    storedHitColor = color;
    part.ScheduleHit(0, HitType::PLAYER);
}

void BoardObject_Egg_Rack::OnPartHit(LargeObjectPart& part, HitType hitType, int hitID)
{
    if (hitID != 0) {
        if (std::ranges::count(hitIDs, hitID) > 0) {
            return;
        }
        hitIDs.push_back(hitID);
    }
    const bool byGroup = hitType == HitType::PLAYER;
    const auto candidates = EggsLeft(byGroup ? std::optional(storedHitColor) : std::nullopt);
    if (candidates.empty()) {
        return;
    }
    const std::size_t egg = byGroup ? candidates.front() : Random::Rules().Pick(candidates);
    BreakAnimation::Show(part.Type(), items[egg].picture->GetNode().Position(),
                         GlobalAssets::GetColorByBlockColor(eggColors[egg]));
    KnockOut(items[egg], part, FxType::EGG_RACK_EGG_EXPLOSION, FxType::EGG_RACK_EXPLOSION, 1);
}
