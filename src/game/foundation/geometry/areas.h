#pragma once

#include <array>
#include <memory>

#include "game/foundation/geometry/segment.h"

namespace Orv {

/// Where a point lies with regard to an area.
enum class RelativeAreaPos { On = 0, Inside = 1, Outside = 2 };

/// A movable region of space.
class IArea3D {
public:
    virtual ~IArea3D() = default;

    /// How far from its centre the area reaches.
    virtual float MaxDistance() const = 0;
    virtual float Radius() const = 0;
    virtual RelativeAreaPos GetRelativePos(Vec3 point) const = 0;
    /// Moves the centre.
    virtual void Change(Vec3 position) = 0;
    virtual std::unique_ptr<IArea3D> Clone() const = 0;
};

/// A ball with a thin skin in which points are `On` it.
class Sphere final : public IArea3D {
public:
    /// `calculationErrors` is the skin's depth, as a difference of squared lengths.
    Sphere(Vec3 center, float radius, float calculationErrors)
        : m_center(center), m_radius(radius), m_calculationErrors(calculationErrors) {}

    Vec3 Center() const { return m_center; }
    float MaxDistance() const override { return m_radius; }
    float Radius() const override { return m_radius; }
    float SqrRadius() const { return m_radius * m_radius; }
    RelativeAreaPos GetRelativePos(Vec3 point) const override;
    void Change(Vec3 position) override { m_center = position; }
    void SetRadius(float radius) { m_radius = radius; }
    std::unique_ptr<IArea3D> Clone() const override { return std::make_unique<Sphere>(*this); }

private:
    Vec3 m_center;
    float m_radius;             ///< Metres.
    float m_calculationErrors;  ///< Metres by which a point may lie outside and still count as on the surface.
};

/// A square in the ground plane. Its corners run clockwise.
class Square {
public:
    /// Where a segment crosses an edge.
    struct Crossing {
        Vec2 point;  ///< Metres.
        Segment edge;
    };

    /// From two opposite corners.
    Square(Vec2 point1, Vec2 point3);
    Square(Vec2 center, Vec2 axisY, float sideSize);
    Square(Vec2 point1, Vec2 point2, Vec2 point3, Vec2 point4) : m_corners{point1, point2, point3, point4} {}

    const std::array<Vec2, 4>& Corners() const { return m_corners; }
    /// A point in line with an edge is `On`, unless an earlier edge has put it outside.
    RelativeAreaPos GetRelativePos(Vec2 point) const;
    /// The first edge that the segment crosses.
    std::optional<Crossing> Intersect(const Segment& segment) const;
    /// Moves the centre.
    void Replace(Vec2 position);

private:
    Segment Edge(std::size_t index) const { return {m_corners[index], m_corners[(index + 1) % 4]}; }

    std::array<Vec2, 4> m_corners;
};

}  // namespace Orv
