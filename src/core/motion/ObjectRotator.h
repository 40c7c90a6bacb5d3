#pragma once

#include "engine/scene/Node.h"

#include <glm/vec3.hpp>

struct RotatorSettings {
    /// Degrees a second about each axis.
    glm::vec3 speed{0, 0, 0};
    /// These replace the speed about an axis by a random one.
    bool randomX = false;
    bool randomY = false;
    bool randomZ = false;
    /// Draws a new speed every so often.
    bool changeRotation = false;
    float changeRotationInterval = 1;
    float changeMinSpeed = -100;
    float changeMaxSpeed = 100;
};

/// Turns its node for ever.
class ObjectRotator : public Component, public RotatorSettings {
public:
    explicit ObjectRotator(const RotatorSettings& settings = {}) : RotatorSettings(settings) {}
    /// About the axis that faces the player.
    explicit ObjectRotator(float degreesPerSecond) : RotatorSettings{.speed = {0, 0, degreesPerSecond}} {}

    void ChangeRotation();

private:
    void OnCreated() override;
    void Update() override;

    double nextRotationChange = 0;
};
