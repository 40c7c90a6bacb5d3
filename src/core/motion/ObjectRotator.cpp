/*
 * Adds a speed in degrees to a node's tilt and rotation on each frame. The speed comes from the
 * settings, from random draws at creation, or from `ChangeRotation` at intervals.
 */
#include "core/motion/ObjectRotator.h"

#include "engine/base/Random.h"

void ObjectRotator::ChangeRotation()
{
    Random& random = Random::Effects();
    const glm::vec3 axis{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    // Each axis gets its own share of one drawn speed: a share of 0.5 and a speed of 80 give 40
    // degrees a second.
    speed = axis * random.Range(changeMinSpeed, changeMaxSpeed);
}

void ObjectRotator::OnCreated()
{
    constexpr float FASTEST = 100;
    const bool isRandom[] = {randomX, randomY, randomZ};
    for (int axis = 0; axis < glm::vec3::length(); ++axis) {
        if (isRandom[axis]) {
            speed[axis] = Random::Effects().Range(-FASTEST, FASTEST);
        }
    }
}

void ObjectRotator::Update()
{
    Node& node = GetNode();
    const glm::vec3 turn = speed * Time::Delta();
    node.SetTilt({WrapDegrees(node.Tilt().x + turn.x), WrapDegrees(node.Tilt().y + turn.y)});
    node.SetRotation(node.Rotation() + turn.z);
    // The time of the next change starts at 0, so the first draw comes almost at once and replaces
    // the starting speed.
    if (changeRotation && Time::Now() > nextRotationChange) {
        nextRotationChange = Time::Now() + changeRotationInterval;
        ChangeRotation();
    }
}
