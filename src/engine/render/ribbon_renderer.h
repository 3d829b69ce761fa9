#pragma once

#include "engine/core/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_batch.h"

namespace Engine {

/// A strip that faces the camera. Its width and colour run from 0 at its start to 1 at its end.
class RibbonRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;
    void Submit(DrawList& list, const Bounds& bounds) override;

    Curve width = Curve::Constant(0.05f);  ///< Metres.
    Gradient color;
    SpriteStyle style;

protected:
    RibbonRenderer();

    RibbonPoint PointAt(Vec3 position, float along) const { return {position, width.Evaluate(along), color.Evaluate(along)}; }

private:
    virtual std::vector<RibbonPoint> Points() const = 0;
};

/// A line through given points.
class LineRenderer final : public RibbonRenderer {
public:
    void Describe(Fields& fields) override;
    bool IsDrawable() const override { return positions.size() >= 2; }

    /// Lengthens the line when it has no such point.
    void SetPosition(size_t index, Vec3 position);

    std::vector<Vec3> positions;
    bool localSpace = false;

private:
    std::vector<RibbonPoint> Points() const override;
};

/// The fading path of a moving object. It starts at the object.
class TrailRenderer final : public RibbonRenderer {
public:
    void Describe(Fields& fields) override;
    bool IsDrawable() const override { return !m_marks.empty(); }

    /// Forgets the path, and starts a new one where the object is now.
    void Clear();

    float time = 0.3f;         ///< Seconds until a point has faded.
    float minDistance = 0.1f;  ///< Metres between points.
    bool emitting = true;

private:
    /// Where the object was, and when.
    struct Mark {
        Vec3 position;  ///< Metres.
        float time;     ///< Seconds of game time.
    };

    void OnSwitchedOff() override;
    void OnLateFrame() override;
    int StepOrder() const override { return 1000; }
    std::vector<RibbonPoint> Points() const override;

    std::vector<Mark> m_marks;  ///< Oldest first.
};

}  // namespace Engine
