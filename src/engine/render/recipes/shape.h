#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A bare solid of flat faces, before it is given a place and a look. Shapes stand along the y axis, centred on the origin.
struct Shape {
    /// A polygon whose corners run clockwise when seen from outside.
    struct Face {
        std::vector<int> corners;
        bool isBevel = false;
    };

    std::vector<Vec3> points;
    std::vector<Face> faces;

    static Shape Box(Vec3 size, float bevel);
    static Shape Cylinder(float radius, float length, int sides, float bevel);
    /// The upper half alone, standing on the origin, when `isDome`.
    static Shape Sphere(int sides, bool isDome);
    /// Spins (radius, height) points, listed from the bottom, around the y axis.
    static Shape Lathe(std::span<const Vec2> profile, int sides);
    /// Pulls an outline of (x, z) points, convex or not and wound either way, along y.
    static Shape Extrusion(std::vector<Vec2> outline, float length, float bevel);
    /// A bar of the given width through the points of a path.
    static Shape Beam(std::span<const Vec3> path, float width, int sides);
    /// An upward-facing sheet.
    static Shape Plane(Vec2 size, glm::ivec2 cells);

    void Transform(const Mat4& matrix);
    /// Scales x and z by `taper` and shifts them by `shear` at the top, and not at all at the bottom.
    void Taper(Vec2 taper, Vec2 shear);
    /// Moves each point by up to `amount`, and cuts the faces into triangles so that they stay flat.
    void Roughen(Vec3 amount, int seed);

    Bounds Extent() const;
    Vec3 Normal(const Face& face) const;
    /// Triples of places in `face.corners`.
    std::vector<int> Triangulate(const Face& face) const;
};

}  // namespace Engine
