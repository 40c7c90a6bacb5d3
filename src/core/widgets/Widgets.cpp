/*
 * Small components that each adjust one thing: a line across a button, an eased slider, the rate
 * of a particle emitter or its area.
 */
#include "core/widgets/Widgets.h"

#include "core/kit/Kit.h"

void CrossLineButton::ToggleEnabled(bool isEnabled)
{
    lineImage->SetActive(isEnabled);
}

void CrossLineButton::Toggle()
{
    ToggleEnabled(!lineImage->IsActiveSelf());
}

void CrossLineButton::Build()
{
    const Color red = kit::ShadesOf(Tone::Red).body;
    lineImage = kit::Icon("icons/slash", 124).Name("CrossLine").Tint(red).At(0, 8).Hidden().Build(GetNode());
}

void OptimizedSlider::SetValue(float value, bool immediate)
{
    constexpr float STUB = 0.175f;
    // A value of 0.1 is raised to 0.175; larger values pass unchanged.
    targetValue = std::max(value, STUB);
    lerping = true;
    if (immediate) {
        slider->SetValue(targetValue);
    }
}

void OptimizedSlider::OnCreated()
{
    slider = GetNode().GetInChildren<Slider>();
}

void OptimizedSlider::Update()
{
    constexpr float CLOSE_ENOUGH = 0.005f;
    constexpr float EAGERNESS = 5;
    if (lerping) {
        // Tested before the step, so one last step is still taken when the gap is under 0.005.
        lerping = std::abs(targetValue - slider->Value()) >= CLOSE_ENOUGH;
        // Covers five times the frame time as a share of the remaining gap: a tenth at 0.02
        // seconds, all of it from 0.2 seconds on.
        slider->SetValue(Lerp(slider->Value(), targetValue, Clamp01(Time::Delta() * EAGERNESS)));
    }
}

void ParticlesAmount::SetAmount(float percentage)
{
    constexpr float FAINT_RATE = 2;
    if (defaultEmissionRate > FAINT_RATE) {
        // Scales the rate found at creation, so repeated calls do not add up: 20 at 0.5 gives 10
        // each time.
        ps->emitter.rate = defaultEmissionRate * percentage;
    }
}

void ParticlesAmount::OnCreated()
{
    ps = GetNode().Get<ParticleSystem>();
    defaultEmissionRate = ps->emitter.rate;
}

void ParticlesRectScaler::OnFirstFrame()
{
    // The size is taken once, so the area does not follow a rectangle that is resized later.
    // Without a target the node must have a parent.
    const Node& rect = targetRect ? *targetRect : *GetNode().Parent();
    Ref(GetNode().Get<ParticleSystem>())->emitter.area = rect.Size();
}
