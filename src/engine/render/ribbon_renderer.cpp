/*
 * Turns lines and trails into ribbon points for the sprite batch. Bounds and drawing both ask the
 * subclass for its points, which are built afresh each time. A line takes them from its given
 * positions, a trail from marks that it drops and adds late in each frame.
 */
#include "engine/render/ribbon_renderer.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/render/draw_list.h"

namespace Engine {

RibbonRenderer::RibbonRenderer() : Renderer("Materials/Sprite", ShadowCasting::Off) {}

void RibbonRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    style.Describe(fields);
    fields.Optional("width", width);
    fields.Optional("color", color);
}

Bounds RibbonRenderer::WorldBounds() const {
    const std::vector<RibbonPoint> points = Points();
    Bounds bounds{points.empty() ? Owner().Position() : points[0].position};
    // Half the width is added on every axis, because the strip turns with the camera.
    for (const RibbonPoint& point : points) bounds.Encapsulate({point.position, Vec3(point.width / 2)});
    return bounds;
}

void RibbonRenderer::Submit(DrawList& list, const Bounds&) {
    list.Sprites(*SharedMaterial()).AddRibbon(Points(), list.View().position, style);
}

void LineRenderer::Describe(Fields& fields) {
    RibbonRenderer::Describe(fields);
    fields.Optional("positions", positions);
    fields.Optional("localSpace", localSpace);
}

void LineRenderer::SetPosition(size_t index, Vec3 position) {
    // New points in between also get this position: with 2 points, setting index 4 puts points 2,
    // 3 and 4 there.
    if (index >= positions.size()) positions.resize(index + 1, position);
    positions[index] = position;
}

std::vector<RibbonPoint> LineRenderer::Points() const {
    std::vector<RibbonPoint> points;
    points.reserve(positions.size());
    for (Vec3 position : positions) {
        // The points made so far give the index, so five points lie at 0, 0.25, 0.5, 0.75 and 1,
        // however far apart they are.
        points.push_back(PointAt(localSpace ? Owner().TransformPoint(position) : position,
                                 InverseLerp(0, positions.size() - 1, points.size())));
    }
    return points;
}

void TrailRenderer::Describe(Fields& fields) {
    RibbonRenderer::Describe(fields);
    fields.Optional("time", time);
    fields.Optional("minDistance", minDistance);
    fields.Optional("emitting", emitting);
}

void TrailRenderer::Clear() {
    m_marks.clear();
    if (emitting) m_marks.push_back({Owner().Position(), Time::Now()});
}

void TrailRenderer::OnSwitchedOff() {
    Renderer::OnSwitchedOff();
    // Otherwise the trail would join its old place to the new one when switched on again.
    m_marks.clear();
}

void TrailRenderer::OnLateFrame() {
    // One faded mark is kept, so that the tail shrinks smoothly towards the next.
    const auto hasFaded = [&](const Mark& mark) { return Time::Now() - mark.time >= time; };
    while (m_marks.size() > 1 && hasFaded(m_marks[1])) m_marks.erase(m_marks.begin());
    // Comes after the fading, so a trail that no longer emits still shrinks.
    if (!emitting || (!m_marks.empty() && Distance(m_marks.back().position, Owner().Position()) < minDistance)) return;
    m_marks.push_back({Owner().Position(), Time::Now()});
}

std::vector<RibbonPoint> TrailRenderer::Points() const {
    std::vector<RibbonPoint> points;
    float newerAge = 0;
    for (auto mark = m_marks.rbegin(); mark != m_marks.rend(); ++mark) {
        const float age = Time::Now() - mark->time;
        // The tail is cut where its age would equal `time`: with 0.3 seconds and marks aged 0.1
        // and 0.5, halfway between them. The newest mark has none before it to cut towards, so it
        // stays whole.
        const bool isCut = age > time && !points.empty();
        const Vec3 position =
            isCut ? Lerp(points.back().position, mark->position, InverseLerp(newerAge, age, time)) : mark->position;
        points.push_back(PointAt(position, InverseLerp(0, time, age)));
        newerAge = age;
    }
    return points;
}

}  // namespace Engine
