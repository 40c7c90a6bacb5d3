/*
 * Wraps angles in degrees and does the algebra of 2D affine transformations.
 */
#include "engine/base/Math.h"

namespace {

float Determinant(const Affine& affine)
{
    return affine.xAxis.x * affine.yAxis.y - affine.yAxis.x * affine.xAxis.y;
}

} // namespace

float WrapDegrees(float degrees)
{
    // For -90 the floor is -1, which gives -90 + 360 = 270.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // Rounding takes a tiny negative angle to exactly 360.
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

float ShortestTurn(float fromDegrees, float toDegrees)
{
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = WrapDegrees(toDegrees - fromDegrees);
    return turn > 180 ? turn - 360 : turn;
}

Vec2 UnitVector(float degrees)
{
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 size = rect.Size();
    // Each axis adds its extent without its sign, so a quarter turn of a 4 by 2 box gives 2 by 4.
    return Rect::Around(Apply(rect.Centre()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

Affine Affine::operator*(const Affine& inner) const
{
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
}

bool Affine::IsInvertible() const
{
    return std::abs(Determinant(*this)) > 1e-20f;
}

Affine Affine::Inverse() const
{
    if (!IsInvertible()) {
        return {{}, {}, {}};
    }
    const float determinant = Determinant(*this);
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    // Uses only the axes set above, and makes the inverse take `origin` back to (0, 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}
