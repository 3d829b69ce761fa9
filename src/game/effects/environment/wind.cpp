/*
 * Turns wind settings into global shader values by three separate routes. Wind recomputes a steady
 * and a swinging direction at each Update() and packs them into one matrix with the time and
 * strength. The gust components pack their parameters into a matrix under a property the caller
 * names, reading their curves at `time`. WindSettings pushes its values once when switched on.
 */
#include "game/effects/environment/wind.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace Orv {
namespace {

constexpr PropertyId kMainBending = "_WIND_MAINBENDING";
constexpr PropertyId kDetailBending = "_WIND_DETAILBENDING";

// glm takes the four vectors as columns, so the transpose turns each into a row; rows left out are
// zero.
Mat4 FromRows(Vec4 first, Vec4 second, Vec4 third = Vec4(0), Vec4 fourth = Vec4(0)) {
    return glm::transpose(Mat4(first, second, third, fourth));
}

// Wraps time into the span between the first and last keys: with keys from 1 to 4, time 6 reads
// the curve at 1 + Repeat(5, 3) = 3. Fewer than two keys leave no span to wrap.
float EvaluateLooping(const Curve& curve, float time) {
    if (curve.Keys().size() < 2) return curve.Evaluate(time);
    const float start = curve.Keys().front().time;
    return curve.Evaluate(start + Repeat(time - start, curve.Keys().back().time - start));
}

}  // namespace

// Pitch is applied before yaw, and the swing is centred on kForward, not on the static direction.
// Speeds are radians a second: with the defaults at 1.57 s, yaw is about 45 degrees and pitch
// about 0.
Vec3 Wind::WindDynamicDirectionWS(float time) const {
    const float yaw = *horizontalAmplitude * std::sin(*horizontalSpeed * time);
    const float pitch = *verticalAmplitude * std::sin(glm::radians(*verticalOffset) + *verticalSpeed * time);
    return Euler(0, yaw, 0) * Euler(pitch, 0, 0) * kForward;
}

void Wind::Update(RenderSystem& render) {
    const float now = Time::Now();
    render.globals.SetMatrix("_BaseWindParams",
                             FromRows({WindStaticDirectionWS(), now}, {WindDynamicDirectionWS(now), *globalStrength}));
}

// `scale` multiplies the four strengths but no offset, phase or period. The gust curve loops; the
// base curve is read at `time` as it stands.
void WindGustBase::SetShaderParams(PropertyBlock& globals, PropertyId property, float scale) const {
    const float base = *baseStrength * baseStrengthControl->Evaluate(time) * scale;
    const float gust = *gustStrength * EvaluateLooping(*gustStrengthControl, time) * scale;
    globals.SetMatrix(
        property, FromRows({base, *baseStrengthOffset, *baseStrengthPhase, *baseStrengthPhase2},
                           {*baseStrengthVariancePeriod, gust, *gustStrengthOffset, *gustStrengthPhase},
                           {*gustStrengthPhase2, *gustStrengthVariancePeriod, *gustInnerCosScale, *flutterBaseStrength * scale},
                           {*flutterGustStrength * scale, 0, *flutterBaseVariancePeriod, *flutterGustVariancePeriod}));
}

void WindSettings::Describe(Fields& fields) {
    fields.Optional("windMap", m_windMap);
    fields.Optional("mainBending", m_mainBending);
    fields.Optional("bigSpeed", m_bigSpeed);
    fields.Optional("bigAmplitude", m_bigAmplitude);
    fields.Optional("bigFrequency", m_bigFrequency);
    fields.Optional("detailBending", m_detailBending);
    fields.Optional("smallSpeed", m_smallSpeed);
    fields.Optional("smallAmplitude", m_smallAmplitude);
    fields.Optional("smallFrequency", m_smallFrequency);
}

void WindSettings::Inject(Container& services) {
    m_world = &services.Get<World>();
}

void WindSettings::OnSwitchedOn() {
    PropertyBlock& globals = m_world->Get<RenderSystem>().globals;
    // The direction is read here alone, so turning the owner later shows only after the next
    // switching-on.
    globals.SetVector("_WindDirection", Owner().Forward());
    globals.SetTexture("_WindMap", m_windMap);
    globals.SetFloat("_WindBigSpeed", m_bigSpeed);
    // The default 0.2 reaches the shader as 0.02; the small amplitude and frequency go through
    // unscaled.
    globals.SetFloat("_WindBigAmplitude", m_bigAmplitude * 0.1f);
    globals.SetFloat("_WindBigFrequency", m_bigFrequency * 0.1f);
    globals.SetFloat("_WindSmallSpeed", m_smallSpeed);
    globals.SetFloat("_WindSmallAmplitude", m_smallAmplitude);
    globals.SetFloat("_WindSmallFrequency", m_smallFrequency);
    globals.SetKeyword(kMainBending, m_mainBending);
    globals.SetKeyword(kDetailBending, m_detailBending);
}

void WindSettings::OnSwitchedOff() {
    PropertyBlock& globals = m_world->Get<RenderSystem>().globals;
    // Only the keywords are reset; the other values stay in the globals.
    globals.SetKeyword(kMainBending, false);
    globals.SetKeyword(kDetailBending, false);
}

}  // namespace Orv
