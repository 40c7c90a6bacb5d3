/*
 * Checks that a pool reuses its idle copies, grows when it has none and copes with copies
 * destroyed elsewhere, then checks the copy counts worked out from a level's objectives. Thing
 * writes an s or a d for each spawn or despawn call, so its story shows the exact order of calls.
 */
#include "core/pools/GamePool.h"
#include "engine/scene/Scenes.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace {

struct Thing : PoolableObject {
    Thing() { poolCount = 2; }
    void OnSpawned() override { story += "s"; }
    void OnDespawned() override { story += "d"; }

    std::string story;
};

struct Pool : testing::Test {
    Pool()
    {
        // Registered before Initialize, because the pool makes its copies from these templates.
        // Spawn names leave out the folder.
        Templates::Register<Thing>("GamePrefabs/Thing");
        Templates::Register<Thing>("GamePrefabs/BoardObject_Pig");
        pool.Initialize({}, {});
    }

    Driver driver{[] {}, {}};
    GamePool& pool = Scenes::Top().AddChild().Add<GamePool>();
};

TEST_F(Pool, HandsOutTheOldestIdleCopyAndGrowsWhenThereIsNone)
{
    const Ref first = pool.Spawn<Thing>("Thing");
    pool.Spawn("Thing");
    EXPECT_EQ(pool.CountCopies("Thing"), 2);
    EXPECT_TRUE(pool.Spawn("Thing"));
    EXPECT_EQ(pool.CountCopies("Thing"), 3);

    first->Despawn();
    first->Despawn();
    EXPECT_FALSE(first->GetNode().IsActive());
    EXPECT_EQ(pool.Spawn<Thing>("Thing").Get(), first.Get());
    // The first d is there before any spawn: a copy made in advance enters the pool through
    // OnDespawned. After s, d and s, the repeated Despawn has added nothing.
    EXPECT_EQ(first->story, "dsds");
}

TEST_F(Pool, ShrugsOffStrangersAndCopiesLostWithABorrower)
{
    EXPECT_FALSE(pool.Spawn("Nothing"));
    Thing& stranger = Scenes::Top().AddChild().Add<Thing>();
    pool.Despawn(stranger);
    EXPECT_EQ(stranger.story, "");

    // Thing sets poolCount to 2 here as well, yet no copies are made in advance under this name.
    EXPECT_EQ(pool.CountCopies("BoardObject_Pig"), 0);
    const Ref lent = pool.Spawn("BoardObject_Pig", &stranger.GetNode());
    // The lent copy hangs under this node and is destroyed with it, so the pool must forget it and
    // make another.
    stranger.GetNode().Destroy();
    driver.Step();
    EXPECT_FALSE(lent);
    EXPECT_TRUE(pool.Spawn("BoardObject_Pig"));
}

TEST(LevelDemand, CountsRacksByWhatTheyHold)
{
    using enum GameObjectiveType;
    // The egg counts agree with four eggs to a rack: 19 / 4 rounded up is 5 racks, and 5 * 4 is 20
    // parts.
    const LevelDemand level{.objectives = {{OBJECTIVE_RACK_EGG, 19}, {OBJECTIVE_RACK_CUP, 5}}, .colours = 4};
    const std::pair<const char*, int> cases[] = {
        {"BoardObject_Egg_Rack", 5},      {"BoardObject_Egg_Rack_Part", 20},   {"BreakAnimation_Egg_Rack_Egg", 10},
        {"BoardObject_Cup_Rack_Part", 1}, {"BreakAnimation_Cup_Rack_Cup", 10}, {"BoardIconMove", 0},
        {"BreakAnimation_BoxLocked", 1},
    };
    for (const auto& [name, count] : cases) {
        EXPECT_EQ(level.CopiesOf(name), count) << name;
    }
}

} // namespace
