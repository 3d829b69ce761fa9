/*
 * Moves effects between a lowest and a highest progress over time, and lays a ring on the ground
 * beneath it. View and Hide pick the target, and Drive walks there frame by frame through Progress
 * and SetProgress, which the effects here map to a particle rate, a material property or an
 * opacity. RingCaster casts a circle of points down onto the ground and feeds them to a ribbon,
 * and EffectSurface keeps the radius and opacity of a ring and a pseudo decal together.
 */
#include "game/effects/progress/progress_effects.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "engine/render/particle_system.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/scene/world.h"
#include "game/effects/decals/pseudo_decal.h"
#include "game/effects/materials/material_instance.h"

namespace Orv {
namespace {

constexpr float kArgumentFloor = 0.1f;
constexpr float kRadiusStep = 0.1f;  ///< Metres; smaller changes leave a ring as it is.
constexpr float kLeastHit = 0.001f;  ///< Metres.
constexpr float kTwoPi = 6.2831855f;

float OrDefault(float argument, float fallback) {
    // A small argument means "use the default": 0 or 0.05 gives the fallback, while 0.1 and more
    // are kept. A negative one such as -1 is kept too and, with an allowable error of zero or
    // more, means no wait or an immediate jump, which 0 cannot ask for.
    return std::abs(argument) >= kArgumentFloor ? argument : fallback;
}

}  // namespace

void EffectWithProgressViewAndHide::Describe(Fields& fields) {
    fields.Optional("allowableError", m_allowableError);
    fields.Optional("defaultTime", m_defaultTime);
    fields.Optional("defaultDelayBefore", m_defaultDelayBefore);
    fields.Optional("defaultDelayAfter", m_defaultDelayAfter);
}

RoutineHandle EffectWithProgressViewAndHide::View(float time, float delayBefore, float delayAfter, std::function<void()> done) {
    return ToTargetProgress(MaxProgress(), time, delayBefore, delayAfter, std::move(done));
}

RoutineHandle EffectWithProgressViewAndHide::Hide(float time, float delayBefore, float delayAfter, std::function<void()> done) {
    return ToTargetProgress(MinProgress(), time, delayBefore, delayAfter, std::move(done));
}

RoutineHandle EffectWithProgressViewAndHide::ToTargetProgress(float target, float time, float delayBefore, float delayAfter,
                                                              std::function<void()> done) {
    return Start(Drive(target, time, delayBefore, delayAfter, std::move(done)));
}

Routine EffectWithProgressViewAndHide::Drive(float target, float time, float delayBefore, float delayAfter,
                                             std::function<void()> done) {
    const float duration = OrDefault(time, m_defaultTime);
    const float before = OrDefault(delayBefore, m_defaultDelayBefore);
    const float after = OrDefault(delayAfter, m_defaultDelayAfter);
    float remaining = target - Progress();
    // The speed is fixed once, from the distance at the start: going from 0 to 10 in 2 s moves 5 a
    // second, or 0.1 in a frame of 0.02 s. It is negative on the way down. The 1 merely avoids
    // dividing by zero, as a zero duration takes the jump below when the allowable error is not
    // negative.
    const float perSecond = remaining / (duration == 0 ? 1 : duration);
    float step = perSecond * Time::Delta();
    if (before > m_allowableError) co_await Seconds(before);
    if (duration <= m_allowableError) {
        SetProgress(target);
    } else {
        // Absolute values let the same loop serve both directions. It ends when the rest is no
        // longer than one step, and the rest is then added whole, so the progress lands on the
        // target without passing it.
        while (std::abs(remaining) > std::abs(step)) {
            SetProgress(Progress() + step);
            remaining = target - Progress();
            // Measured again for each frame, so an uneven frame rate does not change the speed.
            step = perSecond * Time::Delta();
            co_await NextFrame();
        }
        SetProgress(Progress() + remaining);
    }
    if (after > m_allowableError) co_await Seconds(after);
    if (done) done();
}

void EffectWithProgressRate::OnCreated() {
    m_system = Owner().GetComponent<ParticleSystem>();
    // The authored rate is saved before it is zeroed, so the system emits nothing until progress
    // is set.
    if (m_system) m_rateOverTime = std::exchange(m_system->settings.rate, 0.0f);
    SetProgress(0);
}

float EffectWithProgressRate::Progress() const {
    return m_system ? m_system->settings.rate : 0;
}

void EffectWithProgressRate::SetProgress(float progress) {
    if (m_system) m_system->settings.rate = progress;
}

void EffectWithRateDependentByRadius::OnCreated() {
    m_system = Owner().GetComponent<ParticleSystem>();
    // Particles per metre of radius: a rate of 30 at radius 1.5 gives 20. It has to be taken
    // before the next line zeroes the rate. A radius of 0 would divide by zero, so the field then
    // keeps its initial value.
    if (m_system && m_system->settings.radius > 0) m_particlesPerUnitRadius = m_system->settings.rate / m_system->settings.radius;
    if (m_system) m_system->settings.rate = 0;
    EffectWithRadius::OnCreated();
}

float EffectWithRateDependentByRadius::Progress() const {
    return m_system ? m_system->settings.rate : 0;
}

void EffectWithRateDependentByRadius::SetProgress(float progress) {
    if (m_system) m_system->settings.rate = progress;
}

float EffectWithRateDependentByRadius::Radius() const {
    return m_system ? m_system->settings.radius : 0;
}

void EffectWithRateDependentByRadius::SetRadius(float radius) {
    if (m_system) m_system->settings.radius = radius;
}

float EffectWithProgressOnMaterial::Progress() const {
    auto* instance = Owner().GetComponent<Tamric::CreatorOfTheMaterialInstance>();
    Material* material = instance ? instance->GetMaterial() : nullptr;
    const auto* property = material ? material->Find("_Progress") : nullptr;
    // The value is taken from the first component of a Vec4; a missing material or property, or
    // one of another type, reads as 0.
    const auto* value = property ? std::get_if<Vec4>(property) : nullptr;
    return value ? value->x : 0;
}

void EffectWithProgressOnMaterial::SetProgress(float progress) {
    auto* instance = Owner().GetComponent<Tamric::CreatorOfTheMaterialInstance>();
    Material* material = instance ? instance->GetMaterial() : nullptr;
    if (material && material->HasProperty("_Progress")) material->SetFloat("_Progress", progress);
}

void RingCaster::Describe(Fields& fields) {
    fields.Optional("radius", m_radius);
    fields.Optional("sides", m_sides);
    fields.Optional("layerMask", m_layerMask);
    fields.Optional("heightOffset", m_heightOffset);
    fields.Optional("distance", m_distance);
    fields.Optional("offsetByNormal", m_offsetByNormal);
    fields.Optional("offsetByVector", m_offsetByVector);
    fields.Optional("lineRenderer", m_lineRenderer);
}

void RingCaster::Inject(Container& services) {
    m_physics = &services.Get<Physics>();
}

void RingCaster::OnCreated() {
    m_opacity = 0;
    SetLineRenderer();
}

void RingCaster::OnSwitchedOn() {
    // Switching off set the points to zero, so they must be projected again even if the object has
    // not moved.
    m_needUpdate = true;
}

void RingCaster::OnSwitchedOff() {
    std::ranges::fill(m_circlePoints, Vec3(0));
    std::ranges::fill(m_projectedPoints, Vec3(0));
}

void RingCaster::SetRadius(float radius) {
    m_radius = radius;
    m_needUpdate = true;
}

void RingCaster::OnFrame() {
    const std::uint32_t pose = Owner().PoseVersion();
    // The exchange stores the new pose while comparing the old one, so a ring that has not moved
    // and has no pending request casts no rays.
    if (std::exchange(m_pose, pose) != pose || std::exchange(m_needUpdate, false)) ProjectSpline();
    // Done even without a new projection, because the opacity can change by itself.
    SetLineRenderer();
}

void RingCaster::ProjectSpline() {
    CreateCircle();
    Drop();
}

void RingCaster::CreateCircle() {
    // A negative count would turn into a huge unsigned size, so it becomes an empty ring.
    m_circlePoints.resize(std::max(m_sides, 0));
    for (int i = 0; i < m_sides; ++i) {
        const float a = kTwoPi / static_cast<float>(m_sides) * static_cast<float>(i);
        // The circle lies flat in local space and starts at +z: 4 sides at radius 2 give (0, 0,
        // 2), (2, 0, 0), (0, 0, -2) and (-2, 0, 0), up to rounding.
        m_circlePoints[i] = {std::sin(a) * m_radius, 0, std::cos(a) * m_radius};
    }
}

void RingCaster::Drop() {
    const Vec3 up = Owner().Up();
    m_projectedPoints.resize(m_circlePoints.size());
    for (std::size_t i = 0; i < m_circlePoints.size(); ++i) {
        const Vec3 local = m_circlePoints[i];
        // The ray starts above the circle so that ground higher than the ring is found too. At
        // scale 1, an offset of 1 and a distance of 5 search from 1 above the ring to 5 below it.
        const Vec3 origin = Owner().TransformPoint({local.x, local.y + m_heightOffset, local.z});
        const auto hit = m_physics->Raycast({origin, -up}, m_heightOffset + m_distance, m_layerMask, Triggers::Ignore);
        // A miss, or a hit almost at the ray's start, leaves the point on the flat circle.
        // Otherwise both offsets are added in world space before the point goes back to local
        // space, which is what the line renderer is told to expect.
        m_projectedPoints[i] = hit && hit->distance > kLeastHit
                                   ? Owner().InverseTransformPoint(hit->point + hit->normal * m_offsetByNormal + m_offsetByVector)
                                   : local;
    }
}

void RingCaster::SetLineRenderer() {
    if (!m_lineRenderer) return;
    m_lineRenderer->positions = m_projectedPoints;
    // The ring is drawn closed.
    if (!m_projectedPoints.empty()) m_lineRenderer->positions.push_back(m_projectedPoints.front());
    m_lineRenderer->localSpace = true;
    m_lineRenderer->overrides.SetColor("_Color", Color(1, 1, 1, m_opacity));
}

void EffectSurface::Describe(Fields& fields) {
    EffectWithRadius::Describe(fields);
    fields.Optional("pseudoDecal", m_pseudoDecal);
    fields.Optional("ringCaster", m_ringCaster);
    fields.Optional("radius", m_radius);
    fields.Optional("opacity", m_opacity);
}

void EffectSurface::SetProgress(float progress) {
    m_opacity = progress;
    if (m_pseudoDecal) m_pseudoDecal->SetOpacity(progress);
    if (m_ringCaster) m_ringCaster->SetOpacity(progress);
}

void EffectSurface::SetRadius(float radius) {
    // The mark's radius decides; without one, the ring's.
    const float current = m_pseudoDecal ? m_pseudoDecal->Radius() : m_ringCaster ? m_ringCaster->Radius() : m_radius;
    // Compares with the radius in use, not the last one asked for, so slow growth still gets
    // through: from 5, a request for 5.06 is ignored, but 5.12 is applied. With neither part
    // present there is nothing to spare, and the radius is just stored.
    if ((m_pseudoDecal || m_ringCaster) && std::abs(current - radius) <= kRadiusStep) return;
    m_radius = radius;
    if (m_pseudoDecal) m_pseudoDecal->SetRadius(radius);
    if (m_ringCaster) m_ringCaster->SetRadius(radius);
}

// Checks the mark and the ring separately, so one is corrected even when the other already fits,
// while the opacity is passed on regardless. The stored m_radius and m_opacity are left as they
// are, unlike in SetRadius and SetProgress.
void EffectSurface::SetParams(float radius, float opacity) {
    if (m_pseudoDecal) {
        if (std::abs(m_pseudoDecal->Radius() - radius) > kRadiusStep) m_pseudoDecal->SetRadius(radius);
        m_pseudoDecal->SetOpacity(opacity);
    }
    if (m_ringCaster) {
        if (std::abs(m_ringCaster->Radius() - radius) > kRadiusStep) m_ringCaster->SetRadius(radius);
        m_ringCaster->SetOpacity(opacity);
    }
}

}  // namespace Orv
