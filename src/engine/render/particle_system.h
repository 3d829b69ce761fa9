#pragma once

#include "engine/core/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_batch.h"

namespace Engine {

/// A number drawn anew for each particle. Files give one number or `[least, most]`.
struct Spread {
    float least = 0;     ///< In the setting's own unit.
    float most = least;  ///< In the setting's own unit.

    float Draw() const;
    static std::optional<Spread> FromJson(const Json& json);
};

/// How an effect emits, and what its particles do. Particles leave along the object's z axis.
struct ParticleSettings {
    float duration = 1;  ///< Seconds of emission.
    bool loop = false;
    bool playOnStart = true;  ///< Whenever it is switched on.
    bool prewarm = false;     ///< A loop starts as if it had been running.
    float delay = 0;          ///< Seconds before the first round.
    int burst = 0;            ///< Particles at the start of each round.
    float rate = 0;           ///< Particles a second.
    int maxParticles = 200;
    bool localSpace = false;  ///< Particles move with the object.

    float cone = 20;   ///< Degrees off the axis; 180 is all round.
    float radius = 0;  ///< Metres; of the ball in which particles start.
    Vec3 box{0};       ///< The size of a box in which they start.
    Spread lifetime{1};
    Spread speed{1};
    Vec3 acceleration{0};  ///< In the world: gravity, rising heat, wind.
    float drag = 0;        ///< The share of speed lost in a second, as a rate.

    Spread size{0.2f};  ///< Metres across.
    Curve sizeOverLife = Curve::Constant(1);
    Spread spin{0};     ///< Degrees a second.
    float stretch = 0;  ///< Seconds of travel by which a particle is drawn out into a streak.
    bool flat = false;  ///< Lies across the object's z axis instead of facing the camera.
    Color color = Color::White();
    float vary = 0;  ///< How much darker a particle may be.
    Gradient colorOverLife;
    SpriteStyle style;
};

/// Emits billboards. Their paths are worked out from their ages when they are drawn, so that they cost nothing unseen.
class ParticleSystem final : public Renderer {
public:
    ParticleSystem();

    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;
    bool IsDrawable() const override { return !m_particles.empty(); }
    void Submit(DrawList& list, const Bounds& bounds) override;

    /// These three also work on the systems below this one. `Play` starts from the beginning; `Stop` lets particles live on.
    void Play();
    void Stop();
    void Clear();
    void Emit(int count);

    bool IsEmitting() const { return m_isEmitting; }
    /// Emitting, or with particles left.
    bool IsPlaying() const { return m_isEmitting || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    ParticleSettings settings;

private:
    /// A particle as it was born.
    struct Particle {
        Vec3 origin;
        Vec3 velocity;  ///< Metres a second.
        Color color;
        double birth;    ///< Seconds.
        float lifetime;  ///< Metres across.
        float size;      ///< Degrees at birth.
        float angle;     ///< Degrees a second.
        float spin;      ///< Degrees a second.
    };

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnLateFrame() override;
    void Restart();
    void Advance(float seconds);
    void Spawn(float age);
    Vec3 PositionAt(const Particle& particle, float age) const;
    float AgeOf(const Particle& particle) const { return static_cast<float>(m_clock - particle.birth); }

    std::vector<Particle> m_particles;
    double m_clock = 0;     ///< Seconds of the system's own time.
    float m_roundTime = 0;  ///< Seconds; negative during the delay.
    float m_owed = 0;       ///< The fraction of a particle that the rate has earned.
    bool m_isEmitting = false;
    bool m_isBurstDue = false;
};

}  // namespace Engine
