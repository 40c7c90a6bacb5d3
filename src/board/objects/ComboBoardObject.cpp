/*
 * Carries a combo from its looks to its firing. A hit runs Fire(), in which a rocket or a barrel
 * first settles its score and quest through CountFiring() and then has the board spawn the blast.
 * The object is destroyed after that, since firing still reads its tile. The glow and the two
 * spawn flags belong to one life of a pooled object, so despawning clears them.
 */
#include "board/objects/ComboBoardObject.h"

#include "board/BoardAssets.h"
#include "board/GameBoard.h"
#include "board/effects/BoardParticles.h"
#include "board/effects/CreationEffects.h"
#include "level/data/Scores.h"

void ComboBoardObject::BuildLook()
{
    // A combo does not fill its tile, and would sink into the dark ground beside the bright blocks.
    SpriteRenderer& halo = AddPicture(*scaleContainer, "fx/glow", 2.3f);
    halo.color = BoardParticles::ELECTRIC;
    halo.blend = Blend::Additive;
    // Between the ground and the objects, so that it does not bleach the blocks around it.
    halo.GetNode().sortingOrder = GlobalAssets::OBJECTS_SORTING_ORDER;
    halo.GetNode().depth = GlobalAssets::OBJECTS_DEFAULT_Z_POS / 2 - GlobalAssets::COMBOS_DEFAULT_Z_POS;
}

void ComboBoardObject::SpawnCreationParticles()
{
    if (auto* particles = ShowEffect<ComboItemCreationParticles>(GetNode().Position())) {
        particles->Follow(*this);
    }
}

void ComboBoardObject::ToggleComboGlow(bool toggle)
{
    // Stores the new state and tests the old one, so that a repeated call neither starts a second
    // animation nor ends one twice.
    if (std::exchange(glows, toggle) == toggle) {
        return;
    }
    if (toggle) {
        comboGlowAnimation = ShowEffect<MultiComboGlowAnimation>(GetNode().Position(), *this);
    } else if (comboGlowAnimation) {
        // Emptied before Die() runs, so the member no longer points to an animation that is
        // ending.
        std::exchange(comboGlowAnimation, nullptr)->Die();
    }
}

void ComboBoardObject::OnDespawned()
{
    ToggleComboGlow(false);
    isSpawnedByCombo = false;
    isSpawnedFromMovesSequence = false;
    BoardObject::OnDespawned();
}

void ComboBoardObject::OnDestroyAnimation()
{
    ScaleTo(0, 0.3f, 0, EaseType::NORMAL);
}

void ComboBoardObject::OnHit(HitType /*hitType*/, int /*hitID*/)
{
    Fire();
    gameBoard->DestroyBoardObject(*this, true, 0);
}

void ComboBoardObject::CountFiring(QuestType quest) const
{
    BoardReferee& referee = gameBoard->Referee();
    // The two flags act apart: a rocket with just isSpawnedByCombo set adds no score but still
    // advances the quest.
    if (!isSpawnedByCombo) {
        referee.AddScore(Score());
    }
    if (!isSpawnedFromMovesSequence) {
        referee.AdvanceQuest(quest, 1, CurrentTile()->position, true);
    }
}

int BoardObject_Rocket::Score() const
{
    return Scores::SCORE_ROCKET;
}

void BoardObject_Rocket::Fire()
{
    CountFiring(QuestType::ROCKETS);
    gameBoard->BlockInputFor(0.5);
    gameBoard->SpawnCombo_Rocket(*CurrentTile(), IsHorizontal(), GameBoard::RandomHitID());
    PlaySound(FxType::GAME_ROCKET);
}

int BoardObject_Barrel::Score() const
{
    return Scores::SCORE_BARREL;
}

void BoardObject_Barrel::Fire()
{
    CountFiring(QuestType::BARRELS);
    gameBoard->SpawnCombo_SunBurst(*CurrentTile());
    PlaySound(FxType::GAME_BARREL, 0.5f);
}

int BoardObject_Storm::Score() const
{
    return Scores::STORM_BIG;
}

void BoardObject_Storm::Fire()
{
    gameBoard->BlockInputFor(3.5);
    gameBoard->SpawnCombo_Storm(*CurrentTile(), Type(), StormType::NORMAL);
}
