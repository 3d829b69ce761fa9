/*
 * Emits particles and draws them as quads, storing only how each was born. `OnLateFrame` moves the
 * system's clock on, lets `Advance` spawn what the burst and the rate call for, and then removes
 * the particles that have outlived their time. `WorldBounds` and `Submit` work out each position
 * from the particle's age through `PositionAt`, so no step has to move them. Changes to drag or
 * acceleration therefore bend the paths of living particles too.
 */
#include "engine/render/particle_system.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr float kStreakStep = 0.01f;  ///< Seconds over which a streak's direction is measured.

/// Evenly spread over the cone around z.
Vec3 DirectionInCone(float degrees, Random& random) {
    // Equal slices of a sphere along its axis have equal areas, so drawing the height evenly
    // spreads the directions evenly, where drawing the angle would crowd them round the axis. At
    // 180 degrees the height runs from -1 to 1, the whole sphere.
    const float along = random.Range(std::cos(degrees * kDegToRad), 1.f);
    const float around = random.Range(0.f, 2 * kPi);
    // Rounding may push the difference just below zero, whose root would not be a number.
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - along * along, 0.f)), along};
}

/// The share of particles that the quality of the effect's world allows.
float Density(const Component& effect) {
    return effect.GetWorld().Get<RenderSystem>().quality.particleDensity;
}

}  // namespace

float Spread::Draw() const {
    return Random::Presentation().Range(least, most);
}

std::optional<Spread> Spread::FromJson(const Json& json) {
    // Only `least` is given, and `most` takes its value, so the number is the same for each
    // particle.
    if (json.IsNumber()) return Spread{json.AsFloat()};
    if (json.Items().size() != 2 || !std::ranges::all_of(json.Items(), &Json::IsNumber)) return std::nullopt;
    return Spread{json.Items()[0].AsFloat(), json.Items()[1].AsFloat()};
}

ParticleSystem::ParticleSystem() : Renderer("Materials/Sprite", ShadowCasting::Off) {}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    settings.style.Describe(fields);
    fields.Optional("duration", settings.duration);
    fields.Optional("loop", settings.loop);
    fields.Optional("playOnStart", settings.playOnStart);
    fields.Optional("prewarm", settings.prewarm);
    fields.Optional("delay", settings.delay);
    fields.Optional("burst", settings.burst);
    fields.Optional("rate", settings.rate);
    fields.Optional("maxParticles", settings.maxParticles);
    fields.Optional("localSpace", settings.localSpace);
    fields.Optional("cone", settings.cone);
    fields.Optional("radius", settings.radius);
    fields.Optional("box", settings.box);
    fields.Optional("lifetime", settings.lifetime);
    fields.Optional("speed", settings.speed);
    fields.Optional("acceleration", settings.acceleration);
    fields.Optional("drag", settings.drag);
    fields.Optional("size", settings.size);
    fields.Optional("sizeOverLife", settings.sizeOverLife);
    fields.Optional("spin", settings.spin);
    fields.Optional("stretch", settings.stretch);
    fields.Optional("flat", settings.flat);
    fields.Optional("color", settings.color);
    fields.Optional("vary", settings.vary);
    fields.Optional("colorOverLife", settings.colorOverLife);
}

void ParticleSystem::Play() {
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>()) system->m_isEmitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>()) system->m_particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(0);
}

void ParticleSystem::OnSwitchedOn() {
    Renderer::OnSwitchedOn();
    if (settings.playOnStart) Restart();
}

void ParticleSystem::OnSwitchedOff() {
    Renderer::OnSwitchedOff();
    m_particles.clear();
    m_isEmitting = false;
}

void ParticleSystem::Restart() {
    // Living particles are kept, so a restarted effect overlaps with what is left of its last run.
    m_isEmitting = m_isBurstDue = true;
    m_roundTime = -settings.delay;
    // Prewarming owes a whole lifetime of particles at once: a rate of 10 and a longest life of 3
    // seconds give 30, which `Advance` spawns with ages from 2.9 down to 0 if `maxParticles`
    // allows.
    m_owed = settings.loop && settings.prewarm ? settings.rate * Density(*this) * settings.lifetime.most : 0;
}

// Emission waits for the end of the frame, by when whoever started the effect has also placed it.
void ParticleSystem::OnLateFrame() {
    if (!IsPlaying()) return;
    // The clock moves before anything spawns, so the ages are counted back from the end of this
    // frame.
    m_clock += Time::Delta();
    if (m_isEmitting) Advance(Time::Delta());
    // Comes after `Advance`, since a prewarmed particle may be spawned older than its own
    // lifetime.
    std::erase_if(m_particles, [this](const Particle& particle) { return AgeOf(particle) >= particle.lifetime; });
}

void ParticleSystem::Advance(float seconds) {
    m_roundTime += seconds;
    if (m_roundTime < 0) return;
    // Rounding up keeps small bursts alive at low density: 1 at a quarter still gives 1, and only
    // a density of zero gives none.
    if (std::exchange(m_isBurstDue, false)) Emit(CeilToInt(settings.burst * Density(*this)));
    if (const float rate = settings.rate * Density(*this); rate > 0) {
        // Each particle is aged by the time since it fell due: 2.5 owed at a rate of 10 gives ages
        // of 0.15 and 0.05 seconds and leaves 0.5 for later. The cap bounds the loop after a long
        // frame.
        m_owed = std::min(m_owed + rate * seconds, static_cast<float>(settings.maxParticles));
        while (m_owed >= 1) Spawn(--m_owed / rate);
    }
    if (m_roundTime < settings.duration) return;
    // The next round starts at zero, so the delay comes only before the first.
    m_roundTime = 0;
    m_isEmitting = m_isBurstDue = settings.loop;
}

void ParticleSystem::Spawn(float age) {
    if (ParticleCount() >= settings.maxParticles) return;
    Random& random = Random::Presentation();
    // In local space the birth values stay relative to the object and `PositionAt` places them.
    // Otherwise they are fixed in the world here, and the object may move on without them.
    const Mat4 space = settings.localSpace ? Mat4(1) : Owner().LocalToWorld();
    const Vec3 inBox = (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.box;
    m_particles.push_back({.origin = TransformPoint(space, inBox + random.InsideUnitSphere() * settings.radius),
                           .velocity = TransformVector(space, DirectionInCone(settings.cone, random)) * settings.speed.Draw(),
                           .color = (settings.color * (1 - settings.vary * random.Value())).WithAlpha(settings.color.a),
                           .birth = m_clock - age,
                           .lifetime = settings.lifetime.Draw(),
                           .size = settings.size.Draw() * Owner().WorldScale().x,
                           .angle = random.Range(0.f, 360.f),
                           .spin = settings.spin.Draw()});
}

Vec3 ParticleSystem::PositionAt(const Particle& particle, float age) const {
    const float drag = settings.drag;
    // Speed that decays by `drag` covers (1 - e^(-drag * age)) / drag seconds' worth of travel:
    // with drag 2 after one second, 0.43 instead of 1. Without drag the formula would divide by
    // zero.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
    const Vec3 position = particle.origin + particle.velocity * coasted;
    // Added after the object's transform, so that the acceleration keeps its world direction even
    // in local space.
    return (settings.localSpace ? Owner().TransformPoint(position) : position) + settings.acceleration * fallen;
}

Bounds ParticleSystem::WorldBounds() const {
    std::vector<Vec3> positions;
    float margin = 0;
    for (const Particle& particle : m_particles) {
        const float age = AgeOf(particle);
        positions.push_back(PositionAt(particle, age));
        // The full size, not half: a turned quad's corner reaches about 0.71 of the size from its
        // centre.
        margin = std::max(margin, particle.size * settings.sizeOverLife.Evaluate(age / particle.lifetime));
    }
    const Bounds centres = positions.empty() ? Bounds{Owner().Position()} : BoundsOf(positions);
    return {centres.center, centres.extents + margin + settings.stretch * settings.speed.most};
}

void ParticleSystem::Submit(DrawList& list, const Bounds&) {
    SpriteBatch& batch = list.Sprites(*SharedMaterial());
    const Quat facing = settings.flat ? Owner().Rotation() : list.View().rotation;
    for (const Particle& particle : m_particles) {
        const float age = AgeOf(particle);
        const float life = age / particle.lifetime;
        const float half = particle.size * settings.sizeOverLife.Evaluate(life) / 2;
        const Color color = particle.color * settings.colorOverLife.Evaluate(life);
        const Vec3 position = PositionAt(particle, age);
        if (settings.stretch > 0) {
            // Measured along the path, so that drag, acceleration and the object's transform all
            // count.
            const Vec3 velocity = (PositionAt(particle, age + kStreakStep) - position) / kStreakStep;
            const Vec3 across = Normalized(Cross(velocity, position - list.View().position));
            batch.AddQuad(position, Normalized(velocity) * half + velocity * (settings.stretch / 2), across * half, color,
                          settings.style);
        } else {
            const Quat turned = facing * AngleAxis(particle.angle + particle.spin * age, kForward);
            batch.AddQuad(position, turned * kRight * half, turned * kUp * half, color, settings.style);
        }
    }
}

}  // namespace Engine
