/*
 * Checks movers, shakers, curves and swipes on a single node, with a bare driver in place of a
 * whole game. Time moves on in steps, so positions taken in mid-motion are compared with a
 * tolerance.
 */
#include "core/input/Controls.h"
#include "core/motion/Anim.h"
#include "core/motion/ObjectMover.h"
#include "core/motion/ObjectShaker.h"
#include "engine/scene/Scenes.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace {

struct Motion : testing::Test {
    // Must stay above the node, which is added to a scene that the driver has to set up first.
    Driver driver{[] {}, {}};
    Node& node = Scenes::Top().AddChild();
};

TEST_F(Motion, AMoverWaitsOutItsDelayAndStopsJustShortWithoutSnapping)
{
    auto& mover = node.Add<ObjectMover>();
    int arrivals = 0;
    mover.MoveTo({100, 0}, 10, 0.3f, EaseType::NORMAL, [&] { ++arrivals; });
    driver.Advance(0.3);
    EXPECT_EQ(node.Position().x, 0);
    driver.Advance(11);
    // The move is over and has called back, yet the node rests near 99.1 and is not snapped to
    // 100.
    EXPECT_NEAR(node.Position().x, 99.1, 0.1);

    mover.MoveTo({}, 1, 0, EaseType::NORMAL, [&] { ++arrivals; });
    driver.Advance(0.5);
    mover.StopMoving();
    driver.Advance(1);
    // Half of the way from 99.1 back to 0. The stopped move stays there and never calls back, so
    // arrivals remains 1.
    EXPECT_NEAR(node.Position().x, 49.5, 0.5);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Motion, ATimedShakeStartsLateAndEndsUpright)
{
    auto& shaker = node.Add<ObjectShaker>();
    // Lasts 1 s after a delay of 0.5 s, so it ends at 1.5: the checks at 1.43 and 1.53 lie on
    // either side.
    shaker.ShakeTime(1, 0.5f);
    driver.Advance(0.45);
    EXPECT_EQ(node.Rotation(), 0);
    driver.Advance(0.13);
    EXPECT_NEAR(node.Rotation(), 18, 4);
    driver.Advance(0.85);
    EXPECT_TRUE(shaker.IsShaking());
    driver.Advance(0.1);
    EXPECT_FALSE(shaker.IsShaking());
    EXPECT_EQ(node.Rotation(), 0);
}

TEST_F(Motion, ACurvedFlightBendsTowardsItsControlAndEndsExactly)
{
    driver.Step();
    node.Add<Component>().StartRoutine(Anim::curve(node, {0, 4}, {3, 0}, 1, Ease::Linear));
    driver.Advance(0.5);
    // Halfway along, the control point weighs 2 * 0.5 * 0.5, and half of its height 4 is 2.
    EXPECT_NEAR(node.Position().y, 2, 0.01);
    driver.Advance(0.6);
    EXPECT_EQ(node.Position(), Vec2(3, 0));
}

TEST_F(Motion, SwipesTakeTheNearestAxisAndADiagonalKeepsTheLastDirection)
{
    using enum SwipeDirection;
    auto& controls = node.Add<Controls>();
    std::vector<SwipeDirection> swipes;
    controls.onSwipe.Subscribe(&node, [&](const Swipe& swipe) { swipes.push_back(swipe.direction); });
    driver.TapAt({});
    for (const float degrees : {20.0f, 100.0f, 225.0f, 180.0f, 270.0f}) {
        driver.Drag(Vec2{}, UnitVector(degrees));
    }
    controls.inputLocked = true;
    driver.Drag(Vec2{}, {1, 0});
    // 225 degrees is equally near to left and down, so it repeats UP from the swipe before. The
    // tap and the locked drag add nothing.
    EXPECT_THAT(swipes, testing::ElementsAre(RIGHT, UP, UP, LEFT, DOWN));
}

} // namespace
