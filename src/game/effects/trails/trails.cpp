/*
 * Shows a shot's tracer in one of three ways: a stretched quad submitted anew each frame, a line
 * given its two ends, or a moving object that leaves a streak. Initialize refills the timer in the
 * base class, UpdateTrail runs it down, and IsDone turns true below zero. Since the timer is
 * refilled, a trail can be initialized again.
 */
#include "game/effects/trails/trails.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/render_system.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/scene/world.h"

namespace Orv {
namespace {

/// The mesh that all simple trails share: 2 wide, and 1 long from the origin along z.
struct TrailQuad {
    explicit TrailQuad(World&) {
        MeshData& data = mesh->Edit();
        data.positions = {{-1, 0, 0}, {1, 0, 0}, {1, 0, 1}, {-1, 0, 1}};
        data.uvs[0] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}};
        data.normals.assign(4, kUp);
        data.CloseQuad();
    }

    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
};

}  // namespace

void BaseTrail::Describe(Fields& fields) {
    fields.Optional("liveTime", m_liveTime);
}

void BaseTrail::Initialize(const Vec3&, const Vec3&) {
    m_liveTimer = m_liveTime;
}

void SimpleTrail::Describe(Fields& fields) {
    BaseTrail::Describe(fields);
    fields.Required("material", m_quad.material);
    fields.Optional("layer", m_quad.layer);
    fields.Optional("width", m_width);
}

void SimpleTrail::Inject(Container& services) {
    m_world = &services.Get<World>();
    m_renderer = &m_world->Get<RenderSystem>();
}

void SimpleTrail::Initialize(const Vec3& start, const Vec3& end) {
    BaseTrail::Initialize(start, end);
    m_quad.mesh = m_world->Get<TrailQuad>().mesh;
    // The shared mesh stays as it is and only the transform differs: width 0.5 and a 30 m shot
    // give a quad 1 m wide and 30 m long.
    m_quad.transform = Compose(start, LookRotation(end - start, kRight), {m_width, 1, Distance(start, end)});
}

void SimpleTrail::OnFrame() {
    // There is no mesh to draw until Initialize has run.
    if (m_quad.mesh) m_renderer->DrawOnce(m_quad);
}

void LineRenderTrail::Initialize(const Vec3& start, const Vec3& end) {
    BaseTrail::Initialize(start, end);
    if (auto* line = GetComponent<LineRenderer>()) line->positions = {start, end};
}

void MorvidTrail::Describe(Fields& fields) {
    BaseTrail::Describe(fields);
    fields.Optional("trailSpeed", m_trailSpeed);
}

void MorvidTrail::OnCreated() {
    m_trailRenderer = GetComponent<TrailRenderer>();
}

void MorvidTrail::Initialize(const Vec3& start, const Vec3& end) {
    BaseTrail::Initialize(start, end);
    // Must follow the base call, which overwrites the timer. The extra time lets the streak fade
    // after the flight.
    m_liveTimer += m_trailRenderer->time;
    m_endPosition = end;
    Owner().SetPosition(start);
    // Cleared after the jump to the start, or a reused trail would draw a streak from its old
    // place.
    m_trailRenderer->Clear();
}

void MorvidTrail::UpdateTrail(float deltaTime) {
    BaseTrail::UpdateTrail(deltaTime);
    // At speed 200, a 0.02 s step covers 4 m; MoveTowards stops at the end point.
    Owner().SetPosition(MoveTowards(Owner().Position(), m_endPosition, m_trailSpeed * deltaTime));
}

}  // namespace Orv
