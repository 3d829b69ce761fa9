#pragma once

#include "engine/render/stage.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class World;
class RenderSystem;
class TrailRenderer;
}  // namespace Engine

namespace Orv {

/// The tracer of one shot, which stays for a while.
class BaseTrail : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Initialize(const Vec3& start, const Vec3& end);
    virtual void UpdateTrail(float deltaTime) { m_liveTimer -= deltaTime; }
    bool IsDone() const { return m_liveTimer < 0; }

    int ammoID = 0;

protected:
    float m_liveTimer = 0;  ///< Seconds left.

private:
    float m_liveTime = 1;  ///< Seconds that a trail shows.
};

/// A quad on edge that spans the whole shot.
class SimpleTrail final : public BaseTrail {
public:
    void Inject(Container& services) override;
    void Describe(Fields& fields) override;
    void Initialize(const Vec3& start, const Vec3& end) override;

private:
    void OnFrame() override;

    LooseMesh m_quad;
    float m_width = 1;  ///< Metres to either side.
    RenderSystem* m_renderer = nullptr;
    World* m_world = nullptr;
};

/// Stretches the line renderer on its object over the shot.
class LineRenderTrail final : public BaseTrail {
public:
    void Initialize(const Vec3& start, const Vec3& end) override;
};

/// Flies along the shot, with the trail renderer on its object drawing the streak.
class MorvidTrail final : public BaseTrail {
public:
    void Describe(Fields& fields) override;
    void Initialize(const Vec3& start, const Vec3& end) override;
    void UpdateTrail(float deltaTime) override;

private:
    void OnCreated() override;

    float m_trailSpeed = 200;  ///< Metres a second.
    Handle<TrailRenderer> m_trailRenderer;
    Vec3 m_endPosition{0};  ///< Metres.
};

}  // namespace Orv
