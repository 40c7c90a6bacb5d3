#include "core/effects/Firework.h"

#include "core/effects/ParticlePresets.h"

void Firework::Build()
{
    trail = GetNode().AddChild("Trail").Add<Trail>("fx/trail", 30.0f, 0.35f);
    trail->color = color;
    trail->blend = Blend::Additive;
    blowPS = GetNode().AddChild("Burst").Add<ParticleSystem>(ParticlePresets::Firework(620, color));
}
