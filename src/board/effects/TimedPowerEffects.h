#pragma once

#include "board/effects/BoardEffect.h"
#include "core/types/BlockColor.h"

/// The bolt or the cookie, which flies in below the board at the start of a level and shoots from there.
class TimedPower : public Component {
public:
    void FlyIn();
    void Charge();
    void FlyOut();
    void Hide();

protected:
    explicit TimedPower(const char* picture) : picture(picture) {}

    Ref<SpriteRenderer> bodySpriteRenderer;
    Color color;

private:
    void Build() override;

    const char* picture;
    Ref<SpriteRenderer> halo;
    Ref<ParticleGroup> followPS;
    Ref<ParticleGroup> electricPS;
};

class HittingBolt final : public TimedPower {
public:
    HittingBolt();
};

class ColoringCookie final : public TimedPower {
public:
    ColoringCookie() : TimedPower("board/cookie") {}

    /// Shows the colour that it is going to paint with.
    void SetColor(BlockColor newColor);
};

/// What a timed power shoots at a tile.
class PowerShot : public BoardEffect {
protected:
    PowerShot() : BoardEffect(2.5f) { poolCount = 15; }

    void Fly(Vec2 target, double seconds, Ease ease, Color color);

    Ref<Node> bodyWrapper;
    Ref<Trail> trail;
    Ref<ParticleGroup> splashPS;
};

class HittingBoltBullet final : public PowerShot {
public:
    static constexpr const char* TEMPLATE = "BoltBullet";
    static constexpr double FLIGHT_TIME = 0.7;

    void Initialize(Vec2 target);

private:
    void BuildLook() override;
};

class ColoringCookieDot final : public PowerShot {
public:
    static constexpr const char* TEMPLATE = "CookieDot";
    static constexpr double FLIGHT_TIME = 1;

    void Initialize(Vec2 target, BlockColor color);

private:
    void BuildLook() override;

    Ref<SpriteRenderer> sprite;
};
