#include "board/objects/Racks.h"

#include "board/BoardAssets.h"
#include "board/GameBoard.h"
#include "board/ObjectSpawner.h"
#include "board/effects/BreakAnimation.h"

namespace {

/// From the bottom row up, which is the reverse of the order in which they go.
const Vec2 CUP_PLACES[] = {{-0.68f, -0.48f}, {-0.235f, -0.51f}, {0.235f, -0.51f}, {0.68f, -0.48f}, {-0.46f, 0.025f},
                           {0, 0.025f},      {0.46f, 0.025f},   {-0.235f, 0.53f}, {0.235f, 0.53f}};
constexpr float CUP_WIDTH = 0.5f;

const Vec2 EGG_PLACES[] = {{-0.51f, 0.1f}, {0.51f, 0.1f}, {0, -0.05f}, {-0.44f, -0.42f}, {0.44f, -0.42f}};
constexpr std::array MIXED_EGG_COLORS = {BlockColor::RED, BlockColor::PURPLE, BlockColor::GREEN, BlockColor::BLUE,
                                         BlockColor::YELLOW};
constexpr float EGG_WIDTH = 0.65f;

struct RackCupJump {
    float height;
    float tilt;
    double seconds;
};

constexpr RackCupJump JUMPS[] = {{0.14f, 0, 0.3}, {0.09f, 14, 0.36}, {0.11f, -14, 0.42}};

} // namespace

int Rack::Health() const
{
    return static_cast<int>(std::ranges::count(items, true, &Item::isPresent));
}

void Rack::Stock(std::span<const Vec2> places)
{
    for (std::size_t index = items.size(); index < places.size(); ++index) {
        Node& wrapper = scaleContainer->AddChild("ItemWrapper");
        wrapper.SetLocalPosition(places[index]);
        items.push_back({wrapper.AddChild("Item").Add<SpriteRenderer>()});
    }
    for (Item& item : items) {
        item.isPresent = true;
        item.picture->SetActive(true);
    }
}

void Rack::KnockOut(Item& item, LargeObjectPart& part, FxType itemSound, FxType rackSound)
{
    item.isPresent = false;
    item.picture->SetActive(false);
    for (const Item& other : items) {
        if (other.isPresent && Engine::Draws()) {
            Jump(other.picture->GetNode());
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
    Stock(CUP_PLACES);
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
    KnockOut(cup, part, FxType::CUP_RACK_CUP_EXPLOSION, FxType::CUP_RACK_EXPLOSION);
}

void BoardObject_Egg_Rack::LayEggs(std::optional<BlockColor> singleColor)
{
    hitIDs.clear();
    Stock(EGG_PLACES);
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
    KnockOut(items[egg], part, FxType::EGG_RACK_EGG_EXPLOSION, FxType::EGG_RACK_EXPLOSION);
}
