#pragma once

#include "board/objects/ObjectKind.h"
#include "core/pools/ObjectPool.h"
#include "core/types/EaseType.h"
#include "engine/Core.h"

class BoardTile;
class GameBoard;
class ObjectMover;
class ObjectScaler;
class ObjectShaker;
class SpriteRenderer;

/// Where a hit comes from. `PLAYER` is a tap, or a group cleared next to the object.
enum class HitType { PLAYER, ROCKET, BARREL, STORM, USER_POWER };

/// Anything that stands on the board. Its node is one tile large, so everything inside it is measured in tiles.
class BoardObject : public PoolableObject {
public:
    explicit BoardObject(ObjectKind kind) : kind(kind) {}

    /// Gives a copy that has just left the pool its colour or stage.
    virtual void Initialize(ObjectType type);

    ObjectKind Kind() const { return kind; }
    ObjectType Type() const { return objectType; }
    /// Null unless it is of exactly that class.
    template <class T>
    T* As()
    {
        return kind == T::KIND ? static_cast<T*>(this) : nullptr;
    }
    bool IsComboObject() const;
    /// The same for all lives of a copy.
    int ObjectUID() const { return objectUID; }
    bool IsDead() const { return isDead; }
    virtual bool IsImmovable() const { return TraitsOf(kind).immovable; }

    /// It stays set after the object has left the tile. Racks and clocks have none.
    BoardTile* CurrentTile() const { return currentTile; }
    void SetCurrentTile(BoardTile& tile);
    /// Takes it off its tile.
    void Unparent();
    /// Takes it out of play; only its picture stays. `GameBoard::DestroyBoardObject` also returns it to the pool.
    void Kill();

    /// Hits of one firing share an id; those of a tap have none. What hits a block or a combo also hits its cage.
    void ScheduleHit(double delay, HitType hitType, int hitID = 0);
    /// Delivers a hit, unless the object is dead.
    void Hit(HitType hitType, int hitID);
    /// A group of that colour is being cleared at its side.
    virtual void OnNeighbourCleared(BlockColor /*color*/) {}
    virtual void OnDestroyAnimation();

    /// A move of no duration ends on the mover's next update, never inside this call.
    void MoveTo(Vec2 position, float time, float delay, EaseType ease);
    void ScaleTo(float scale, float time, float delay, EaseType ease);
    void SetScale(float scale);
    /// Jumps to one scale and eases from there to its full size.
    void PopIn(float fromScale, float time, EaseType ease);
    /// The answer to a tap that does nothing.
    virtual void Shake();
    void ShakeTime(float time, float delay);
    /// Whether it is still moving or changing size.
    bool IsInMotion() const;
    Node& ScaleContainer() const { return *scaleContainer; }

    /// Lifts it above the dimming of a dialog, and puts it back.
    void BringSortingToFront();
    void BringSortingToNormal();

    void OnSpawned() final;
    void OnDespawned() override;

protected:
    /// Adds what the kind shows besides its body. Headless runs skip it.
    virtual void BuildLook() {}
    /// The kind's own reset when it leaves the pool.
    virtual void OnSpawn() {}
    virtual void OnHit(HitType /*hitType*/, int /*hitID*/) {}
    virtual void OnMoveCompleted() {}

    /// Changes its stage and its picture.
    void SetType(ObjectType type);
    void SetPicture(ObjectType picture);
    void SetDepthOfRow(int row);
    void ToggleShadow(bool toggle);
    /// Counts one unit towards its objective. False if no objective wanted it.
    bool Report() const;
    /// Reports it and destroys it with its break effect.
    void Break();
    void ShowBreakEffect() const;

    Ref<GameBoard> gameBoard;
    /// Carries everything that is seen, so that scaling leaves the mover's node alone.
    Ref<Node> scaleContainer;
    Ref<SpriteRenderer> bodySpriteRenderer;

private:
    void Build() final;
    void OnCreated() final;

    void SetupShadow();
    bool LiesInFront() const;

    const ObjectKind kind;
    ObjectType objectType = ObjectType::OBJECT_RANDOM_BLOCK;
    int objectUID = 0;
    bool isDead = true;
    BoardTile* currentTile = nullptr;
    Ref<ObjectMover> mover;
    Ref<ObjectScaler> scaler;
    Ref<ObjectShaker> shaker;
    Ref<Node> shadow;
};
