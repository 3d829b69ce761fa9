#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/foundation/prelude.h"

namespace Engine {
class LineRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Orv {

class PseudoDecal;

/// An effect that fades in and out: one progress value between a least and a most, driven towards a target over time.
class EffectWithProgressViewAndHide : public Component {
public:
    void Describe(Fields& fields) override;

    virtual float MaxProgress() const = 0;
    virtual float MinProgress() const = 0;
    virtual float Progress() const = 0;
    virtual void SetProgress(float progress) = 0;

    /// Arguments below 0.1 in size stand for the effect's defaults. `done` runs once when it is there.
    RoutineHandle View(float time, float delayBefore, float delayAfter, std::function<void()> done = {});
    RoutineHandle Hide(float time, float delayBefore, float delayAfter, std::function<void()> done = {});
    RoutineHandle ToTargetProgress(float target, float time, float delayBefore, float delayAfter,
                                   std::function<void()> done = {});

protected:
    void OnCreated() override { SetProgress(MinProgress()); }

private:
    Routine Drive(float target, float time, float delayBefore, float delayAfter, std::function<void()> done);

    float m_allowableError = 0.01f;  ///< Seconds below which a delay or a drive is skipped.
    float m_defaultTime = 1;         ///< Seconds.
    float m_defaultDelayBefore = 0;  ///< Seconds.
    float m_defaultDelayAfter = 0;   ///< Seconds.
};

/// A progress effect that covers an area of some radius.
class EffectWithRadius : public EffectWithProgressViewAndHide {
public:
    virtual float Radius() const = 0;
    virtual void SetRadius(float radius) = 0;
};

/// Thickens a particle system's emission from none to the rate that it was made with.
class EffectWithProgressRate final : public EffectWithProgressViewAndHide {
public:
    float MaxProgress() const override { return m_rateOverTime; }
    float MinProgress() const override { return 0; }
    float Progress() const override;
    void SetProgress(float progress) override;

private:
    void OnCreated() override;

    float m_rateOverTime = 0;  ///< Particles a second.
    Handle<ParticleSystem> m_system;
};

/// Emits particles over an area whose radius can change, as densely as the system was made: its full rate grows with the radius.
class EffectWithRateDependentByRadius final : public EffectWithRadius {
public:
    float MaxProgress() const override { return Radius() * m_particlesPerUnitRadius; }
    float MinProgress() const override { return 0; }
    float Progress() const override;
    void SetProgress(float progress) override;
    float Radius() const override;
    void SetRadius(float radius) override;

private:
    void OnCreated() override;

    float m_particlesPerUnitRadius = 0;  ///< Particles a second for each metre of radius.
    Handle<ParticleSystem> m_system;
};

/// Fades a material by its "_Progress".
class EffectWithProgressOnMaterial final : public EffectWithProgressViewAndHide {
public:
    float MaxProgress() const override { return 1; }
    float MinProgress() const override { return 0; }
    float Progress() const override;
    void SetProgress(float progress) override;
};

/// Draws the outline of an area on uneven ground: a circle of points dropped onto what lies below, joined by a line whose
/// opacity the area effect sets.
class RingCaster final : public Component {
public:
    void Inject(Container& services) override;
    void Describe(Fields& fields) override;
    /// Rebuilds the circle and drops it at once.
    void ProjectSpline();
    void SetRadius(float radius);
    float Radius() const { return m_radius; }
    void SetOpacity(float opacity) { m_opacity = opacity; }
    float Opacity() const { return m_opacity; }
    const std::vector<Vec3>& ProjectedPoints() const { return m_projectedPoints; }
    int PointCount() const { return static_cast<int>(m_circlePoints.size()); }

private:
    void OnCreated() override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnFrame() override;
    void CreateCircle();
    void Drop();
    void SetLineRenderer();

    float m_radius = 20;  ///< Metres.
    int m_sides = 32;
    LayerMask m_layerMask = LayerMask::All();
    float m_heightOffset = 10;   ///< Metres.
    float m_distance = 10;       ///< Metres.
    float m_offsetByNormal = 0;  ///< Metres along the ground's normal.
    Vec3 m_offsetByVector{0};    ///< Metres.
    Handle<LineRenderer> m_lineRenderer;
    std::vector<Vec3> m_circlePoints, m_projectedPoints;
    float m_opacity = 0;  ///< 0 to 1.
    bool m_needUpdate = true;
    std::uint32_t m_pose = 0;
    Physics* m_physics = nullptr;
};

/// A ground circle of a radius that fades with its progress.
class EffectSurface final : public EffectWithRadius {
public:
    void Describe(Fields& fields) override;
    float MaxProgress() const override { return 1; }
    float MinProgress() const override { return 0; }
    float Progress() const override { return m_opacity; }
    void SetProgress(float progress) override;
    float Radius() const override { return m_radius; }
    void SetRadius(float radius) override;
    void SetParams(float radius, float opacity);

private:
    Handle<PseudoDecal> m_pseudoDecal;
    Handle<RingCaster> m_ringCaster;
    float m_radius = 20;  ///< Metres.
    float m_opacity = 1;  ///< 0 to 1.
};

}  // namespace Orv
