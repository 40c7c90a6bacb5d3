#pragma once

#include "board/objects/BoardObject.h"
#include "core/types/QuestType.h"

class MultiComboGlowAnimation;

/// A rocket, a barrel or a storm: it falls like a block, and any hit fires it.
class ComboBoardObject : public BoardObject {
public:
    using BoardObject::BoardObject;

    /// What it is worth when it is fired, or when it is left on the board at a win.
    virtual int Score() const = 0;

    void SpawnCreationParticles();
    /// A combo glows while it touches another.
    void ToggleComboGlow(bool toggle);
    bool HasComboGlow() const { return glows; }

    void OnDestroyAnimation() final;
    void OnDespawned() final;

    /// Made by a storm or from a move left over: it scores nothing when it fires.
    bool isSpawnedByCombo = false;
    /// Made or fired after the win: it counts for no daily quest.
    bool isSpawnedFromMovesSequence = false;

protected:
    void CountFiring(QuestType quest) const;

private:
    virtual void Fire() = 0;
    void BuildLook() final;
    void OnHit(HitType hitType, int hitID) final;

    bool glows = false;
    Ref<MultiComboGlowAnimation> comboGlowAnimation;
};

class BoardObject_Rocket final : public ComboBoardObject {
public:
    static constexpr ObjectKind KIND = ObjectKind::ROCKET;

    BoardObject_Rocket() : ComboBoardObject(KIND) {}

    bool IsHorizontal() const { return Type() == ObjectType::OBJECT_ROCKET_HORIZONTAL; }
    int Score() const override;

private:
    void Fire() override;
};

class BoardObject_Barrel final : public ComboBoardObject {
public:
    static constexpr ObjectKind KIND = ObjectKind::BARREL;

    BoardObject_Barrel() : ComboBoardObject(KIND) {}

    int Score() const override;

private:
    void Fire() override;
};

class BoardObject_Storm final : public ComboBoardObject {
public:
    static constexpr ObjectKind KIND = ObjectKind::STORM;

    BoardObject_Storm() : ComboBoardObject(KIND) {}

    int Score() const override;

private:
    void Fire() override;
};
