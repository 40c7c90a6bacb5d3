/*
 * Takes an object through its lives: built once, reset by OnSpawned each time it leaves the pool,
 * tied to a tile by SetCurrentTile, and put out of play by Kill or OnDespawned. Hits are queued by
 * ScheduleHit and handed to the kind's own OnHit by Hit. The isDead flag joins these steps, as it
 * stops hits and the end of a move from acting on an object that is out of play.
 */
#include "board/objects/BoardObject.h"

#include "board/BoardAssets.h"
#include "board/GameBoard.h"
#include "board/effects/BreakAnimation.h"
#include "board/events/EventMgr.h"
#include "core/motion/ObjectMover.h"
#include "core/motion/ObjectShaker.h"

namespace {

constexpr float DEPTH_PER_ROW = 0.5f;
constexpr float CAGE_DEPTH = -0.1f;
constexpr int LIFTED_SORTING_ORDER = 25;

// Raised before it is read, so the first object gets 101.
PerRun<int> nextObjectUID{100};

} // namespace

void BoardObject::Build()
{
    Node& node = GetNode();
    node.SetScale(TileSize());
    scaler = node.Add<ObjectScaler>();
    mover = node.Add<ObjectMover>();
    shaker = node.Add<ObjectShaker>();
    scaleContainer = node.AddChild("ScaleContainer");
    bodySpriteRenderer = scaleContainer->AddChild("BodySpriteRenderer").Add<SpriteRenderer>();
    BringSortingToNormal();
    // Without drawing there is no shadow and nothing that BuildLook adds, so code that uses those
    // parts has to test for null first.
    if (Engine::Draws()) {
        if (TraitsOf(kind).castsShadow) {
            SetupShadow();
        }
        BuildLook();
    }
}

void BoardObject::OnCreated()
{
    objectUID = ++*nextObjectUID;
    // A large object turns as a whole, with all that it holds.
    const bool isLarge = TraitsOf(kind).width >= 2;
    shaker->Initialize(isLarge ? *scaleContainer : bodySpriteRenderer->GetNode());
}

void BoardObject::SetupShadow()
{
    shadow = AddPicture(*scaleContainer, PictureOf(ObjectType::OBJECT_SHADOW), 1).GetNode();
    shadow->SetLocalPosition({0, -0.085f});
    shadow->SetName("ShadowSpriteRenderer");
    shadow->depth = 0.05f;
}

void BoardObject::OnSpawned()
{
    // A copy that comes back from the pool still knows its board, so it is not registered a second
    // time.
    if (!gameBoard) {
        gameBoard = GameBoard::Instance;
        gameBoard->Register(*this);
    }
    isDead = false;
    currentTile = nullptr;
    // Motion left over from the previous life would carry the copy away from its new place.
    mover->StopMoving();
    scaler->StopScaling();
    shaker->StopShaking();
    SetScale(1);
    BringSortingToNormal();
    // Comes last, so that the kind's own reset starts from a clean object and can overrule the
    // defaults above.
    OnSpawn();
}

void BoardObject::OnDespawned()
{
    isDead = true;
    if (gameBoard) {
        // The next spawn sets isDead back to false, so a hit still waiting from this life would
        // strike the copy in its new one.
        EventMgr::Instance->ClearBoardObjectEvents(*this);
    }
}

void BoardObject::Initialize(ObjectType type)
{
    SetType(type);
}

void BoardObject::SetType(ObjectType type)
{
    objectType = type;
    SetPicture(type);
}

void BoardObject::SetPicture(ObjectType picture)
{
    // A kind with no width keeps its body sprite as it is.
    if (const float width = TraitsOf(kind).width; width > 0) {
        SetSpriteAndWidth(*bodySpriteRenderer, PictureOf(picture), width);
    }
}

bool BoardObject::IsComboObject() const
{
    return kind == ObjectKind::ROCKET || kind == ObjectKind::BARREL || kind == ObjectKind::STORM;
}

bool BoardObject::LiesInFront() const
{
    return IsComboObject() || kind == ObjectKind::ORANGE_CAGE;
}

void BoardObject::SetCurrentTile(BoardTile& tile)
{
    currentTile = &tile;
    SetDepthOfRow(tile.yIndex);
}

void BoardObject::SetDepthOfRow(int row)
{
    // Each row adds half a unit, so row 4 lies 2 beyond its layer and a cage there 1.9. The
    // difference keeps a cage apart from a combo on the same tile, which shares its layer.
    const float layer = LiesInFront() ? GlobalAssets::COMBOS_DEFAULT_Z_POS : GlobalAssets::OBJECTS_DEFAULT_Z_POS;
    scaleContainer->depth =
        layer + DEPTH_PER_ROW * static_cast<float>(row) + (kind == ObjectKind::ORANGE_CAGE ? CAGE_DEPTH : 0);
}

void BoardObject::Unparent()
{
    if (currentTile) {
        currentTile->RemoveBoardObject(*this);
    }
}

void BoardObject::Kill()
{
    isDead = true;
    Unparent();
}

// A block or combo must already have a tile, since its cage is looked up there. The cage is hit
// after the same delay.
void BoardObject::ScheduleHit(double delay, HitType hitType, int hitID)
{
    if (isDead) {
        return;
    }
    if (kind == ObjectKind::BLOCK || IsComboObject()) {
        currentTile->HitOrangeCage(delay);
    }
    EventMgr::Instance->Schedule_HitBoardObject(delay, *this, hitType, hitID);
}

void BoardObject::Hit(HitType hitType, int hitID)
{
    // Tested again on delivery, because the object may have died since the hit was scheduled.
    if (!isDead) {
        OnHit(hitType, hitID);
    }
}

// The type must have an objective and the object a tile, as both are used without a test.
bool BoardObject::Report() const
{
    return gameBoard->Referee().UpdateObjective(*ObjectiveOf(objectType), currentTile->position, objectType);
}

void BoardObject::Break()
{
    // The answer is ignored: the object breaks even if no objective wanted it.
    Report();
    gameBoard->DestroyBoardObject(*this, true, 0);
}

void BoardObject::OnDestroyAnimation()
{
    ShowBreakEffect();
}

void BoardObject::ShowBreakEffect() const
{
    BreakAnimation::Show(objectType, GetNode().Position());
}

// A living object ends on its current tile, whatever `position` says. One that flies elsewhere
// must therefore be dead by the time it arrives.
void BoardObject::MoveTo(Vec2 position, float time, float delay, EaseType ease)
{
    mover->MoveTo(position, time, delay, ease, [this] {
        if (!isDead) {
            // The mover stops a hair short, which would show as a crooked row.
            GetNode().SetPosition(currentTile->position);
            OnMoveCompleted();
        }
    });
}

void BoardObject::ScaleTo(float scale, float time, float delay, EaseType ease)
{
    scaler->ScaleTo(
        {scale, scale}, time, delay, ease, [this, scale] { SetScale(scale); }, scaleContainer);
}

void BoardObject::SetScale(float scale)
{
    scaleContainer->SetScale(scale);
}

void BoardObject::PopIn(float fromScale, float time, EaseType ease)
{
    SetScale(fromScale);
    ScaleTo(1, time, 0, ease);
}

void BoardObject::Shake()
{
    shaker->ShakeOnce();
    PlaySound(FxType::BLOCK_SHAKE);
}

void BoardObject::ShakeTime(float time, float delay)
{
    if (Engine::Draws()) {
        shaker->ShakeTime(time, delay);
    }
}

bool BoardObject::IsInMotion() const
{
    return mover->IsMoving() || scaler->IsScaling();
}

void BoardObject::ToggleShadow(bool toggle)
{
    // Kinds that cast no shadow have none to toggle.
    if (shadow) {
        shadow->SetActive(toggle);
    }
}

void BoardObject::BringSortingToFront()
{
    // A lifted cage gets 26 and its occupant 25, so the cage stays on top.
    GetNode().sortingOrder = LIFTED_SORTING_ORDER + (kind == ObjectKind::ORANGE_CAGE ? 1 : 0);
}

void BoardObject::BringSortingToNormal()
{
    GetNode().sortingOrder =
        LiesInFront() ? GlobalAssets::COMBO_OBJECTS_SORTING_ORDER : GlobalAssets::OBJECTS_SORTING_ORDER;
}
