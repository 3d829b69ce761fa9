/*
 * Builds solids as a list of points and faces that refer to them by number. Apart from `Plane`,
 * which lays its grid directly, the builders turn an outline, profile or path into rings, and
 * `Loft` skins neighbouring rings with four-cornered faces and closes both ends. Faces look
 * outward only if the rings run the same way round and are stacked from the bottom up, so outlines
 * are put in that order first. The later steps move points in place, and `Normal` and
 * `Triangulate` work from whatever positions the points have then.
 */
#include "engine/render/recipes/shape.h"

#include <algorithm>
#include <numeric>

#include "engine/render/mesh.h"
#include "engine/render/recipes/noise.h"

namespace Engine {
namespace {

constexpr float kSamePoint = 1e-6f;  ///< Metres.
constexpr float kMostBevel = 0.45f;  ///< Of a shape's smallest side.

/// A cross-section, anticlockwise when seen from above.
using Ring = std::vector<Vec3>;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Ring Lift(std::span<const Vec2> outline, float height) {
    Ring ring;
    for (Vec2 point : outline) ring.emplace_back(point.x, height, point.y);
    return ring;
}

/// Turned half a step, so that a flat side faces each axis where the count allows.
Ring Circle(float radius, float height, int sides) {
    // The radius reaches the corners, not the flat sides. Four sides at radius 1 put the corners
    // on the diagonals and the flats cos 45° = 0.71 from the axis.
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        const float angle = (side + 0.5f) * 2 * kPi / sides;
        ring.emplace_back(-radius * std::sin(angle), height, radius * std::cos(angle));
    }
    return ring;
}

// Moves each corner so that both its edges shift inward by `distance`. At a right angle the two
// normals add up to (1, 1) and are divided by 1; on a straight run they add up to twice the normal
// and are divided by 2. The floor of 0.25 keeps a sharp spike from shooting off: no corner moves
// more than about 2.83 times the distance. Inward is to the left of each edge, so the outline must
// have a positive area.
std::vector<Vec2> Inset(std::span<const Vec2> outline, float distance) {
    std::vector<Vec2> inset;
    for (size_t i = 0, count = outline.size(); i < count; ++i) {
        const auto inward = [](Vec2 edge) { return Vec2(-edge.y, edge.x) / std::max(glm::length(edge), kSamePoint); };
        const Vec2 before = inward(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = inward(outline[(i + 1) % count] - outline[i]);
        inset.push_back(outline[i] + (before + after) * distance / std::max(1 + glm::dot(before, after), 0.25f));
    }
    return inset;
}

// Drops the repeated numbers that merged points leave behind. At a sphere's pole {0, 1, 2, 0}
// becomes the triangle {0, 1, 2}, and an end cap of {0, 0, 0, 0} shrinks to nothing and is not
// added.
void AddFace(Shape& shape, std::vector<int> corners, bool isBevel) {
    if (corners.size() >= 3) {
        corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
        if (corners.front() == corners.back()) corners.pop_back();
    }
    if (corners.size() >= 3) shape.faces.push_back({std::move(corners), isBevel});
}

/// Adds a ring's points and gives their numbers. Neighbours that coincide become one point.
std::vector<int> AddRing(Shape& shape, const Ring& ring) {
    std::vector<int> numbers;
    for (size_t i = 0; i < ring.size(); ++i) {
        if (i == 0 || glm::distance(ring[i], ring[i - 1]) > kSamePoint) shape.points.push_back(ring[i]);
        // A merged point repeats the last number, so the result has one entry for each place in
        // the ring and `Loft` can pair rings place by place.
        numbers.push_back(static_cast<int>(shape.points.size()) - 1);
    }
    return numbers;
}

/// Skins a stack of rings and closes its ends.
Shape Loft(const std::vector<Ring>& rings, bool hasBevelledEnds = false) {
    Shape shape;
    std::vector<int> below = AddRing(shape, rings.front());
    // Anticlockwise from above is clockwise from below, so the bottom cap takes the ring as it is,
    // while the top cap has to reverse it.
    AddFace(shape, below, false);
    for (size_t level = 1; level < rings.size(); ++level) {
        const std::vector<int> above = AddRing(shape, rings[level]);
        // Four rings make three bands: the first and last are the bevels and the middle one is the
        // side.
        const bool isBevel = hasBevelledEnds && (level == 1 || level + 1 == rings.size());
        for (size_t i = 0; i < above.size(); ++i) {
            const size_t next = (i + 1) % above.size();
            AddFace(shape, {below[i], above[i], above[next], below[next]}, isBevel);
        }
        below = above;
    }
    AddFace(shape, {below.rbegin(), below.rend()}, false);
    return shape;
}

Shape Prism(std::span<const Vec2> outline, std::span<const Vec2> ends, float length, float bevel) {
    const float top = length / 2;
    if (bevel <= 0) return Loft({Lift(outline, -top), Lift(outline, top)});
    // With length 1 and bevel 0.1 the rings lie at -0.5, -0.4, 0.4 and 0.5. The bevel must stay
    // under half the length or the middle rings would change places; the callers cap it at 0.45.
    // `ends` needs as many points as `outline`.
    return Loft({Lift(ends, -top), Lift(outline, bevel - top), Lift(outline, top - bevel), Lift(ends, top)}, true);
}

}  // namespace

Shape Shape::Box(Vec3 size, float bevel) {
    bevel = std::min(bevel, kMostBevel * std::min({size.x, size.y, size.z}));
    const float x = size.x / 2, z = size.z / 2;
    const float innerX = x - bevel, innerZ = z - bevel;
    // Two points stand for each upright edge, next to each other in the list. With no bevel they
    // coincide and `AddRing` merges them, leaving a plain box of four corners.
    const Vec2 outline[] = {{innerX, -z}, {x, -innerZ}, {x, innerZ},   {innerX, z},
                            {-innerX, z}, {-x, innerZ}, {-x, -innerZ}, {-innerX, -z}};
    std::vector<Vec2> ends;
    // Both points of a pair land on the same inner corner, so the end caps are rectangles and a
    // triangle fills each bevelled corner.
    for (Vec2 corner : outline) ends.push_back(glm::sign(corner) * Vec2(innerX, innerZ));
    Shape box = Prism(outline, ends, size.y, bevel);
    for (Face& face : box.faces) {
        const Vec3 normal = glm::abs(box.Normal(face));
        // Bands alone cannot tell the upright bevels from the sides, so the normal decides. A flat
        // side has a component of 1, a bevelled edge 0.71 and a bevelled corner 0.58.
        face.isBevel = std::max({normal.x, normal.y, normal.z}) < 0.9f;
    }
    return box;
}

Shape Shape::Cylinder(float radius, float length, int sides, float bevel) {
    std::vector<Vec2> outline;
    for (Vec3 point : Circle(radius, 0, sides)) outline.emplace_back(point.x, point.z);
    return Extrusion(std::move(outline), length, std::min(bevel, kMostBevel * radius));
}

Shape Shape::Sphere(int sides, bool isDome) {
    // With 8 sides a sphere has 4 bands from pole to pole and a dome has 2.
    const int bands = isDome ? std::max((sides + 2) / 4, 2) : std::max(sides / 2, 2);
    std::vector<Vec2> profile;
    for (int band = 0; band <= bands; ++band) {
        const float latitude = std::lerp(isDome ? 0 : -kPi / 2, kPi / 2, static_cast<float>(band) / bands);
        // Rounding can take the cosine at a pole just below 0, hence the floor. The pole's ring
        // then shrinks to a single point.
        profile.emplace_back(std::max(std::cos(latitude), 0.f), std::sin(latitude));
    }
    return Lathe(profile, sides);
}

Shape Shape::Lathe(std::span<const Vec2> profile, int sides) {
    std::vector<Ring> rings;
    for (Vec2 point : profile) rings.push_back(Circle(point.x, point.y, sides));
    return Loft(rings);
}

Shape Shape::Extrusion(std::vector<Vec2> outline, float length, float bevel) {
    float area = 0;
    // Sums to twice the signed area. The square (0,0), (1,0), (1,1), (0,1) gives 2 and is kept;
    // listed backwards it gives -2 and is reversed, as `Inset` and `Loft` need.
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    bevel = std::min(bevel, kMostBevel * length);
    return Prism(outline, Inset(outline, bevel), length, bevel);
}

Shape Shape::Beam(std::span<const Vec3> path, float width, int sides) {
    std::vector<Ring> rings;
    Vec3 forward(0);
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = i > 0 ? Normalized(path[i] - path[i - 1]) : Vec3(0);
        const Vec3 after = i + 1 < path.size() ? Normalized(path[i + 1] - path[i]) : Vec3(0);
        // The mean of the directions in and out tilts a ring halfway into the bend. At either end
        // of the path one of them is zero and the other counts alone.
        const Vec3 along = Normalized(before + after);
        // The first direction only has to differ clearly from the path's, so up serves unless the
        // path itself starts nearly upright.
        if (i == 0) forward = std::abs(along.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
        const Vec3 right = Normalized(glm::cross(along, forward));
        // Carried on from ring to ring instead of chosen anew, so that the corners stay lined up
        // and the skin does not twist.
        forward = glm::cross(right, along);
        // Dividing by the cosine puts the flat sides, not the corners, half the width from the
        // path.
        Ring& ring = rings.emplace_back(Circle(width / 2 / std::cos(kPi / sides), 0, sides));
        for (Vec3& point : ring) point = path[i] + right * point.x + forward * point.z;
    }
    return Loft(rings);
}

Shape Shape::Plane(Vec2 size, glm::ivec2 cells) {
    Shape plane;
    for (int z = 0; z <= cells.y; ++z) {
        for (int x = 0; x <= cells.x; ++x) {
            const Vec2 point = (Vec2(x, z) / Vec2(cells) - 0.5f) * size;
            const int here = static_cast<int>(plane.points.size());
            plane.points.emplace_back(point.x, 0, point.y);
            // Two of the corners belong to the next row, which is not added yet. With 2 by 1 cells
            // the first face is {0, 3, 4, 1}. The last row and column start no face, so every
            // number ends up valid.
            if (x < cells.x && z < cells.y) plane.faces.push_back({{here, here + cells.x + 1, here + cells.x + 2, here + 1}});
        }
    }
    return plane;
}

void Shape::Transform(const Mat4& matrix) {
    for (Vec3& point : points) point = Vec3(matrix * Vec4(point, 1));
    // A mirroring matrix, such as a scale of (-1, 1, 1), would turn the faces inside out, so their
    // corners are reversed.
    if (glm::determinant(glm::mat3(matrix)) >= 0) return;
    for (Face& face : faces) std::ranges::reverse(face.corners);
}

void Shape::Taper(Vec2 taper, Vec2 shear) {
    const Bounds extent = Extent();
    for (Vec3& point : points) {
        // Runs from 0 at the bottom to 1 at the top, and is 0 throughout for a flat shape. Halfway
        // up, a taper of 0.5 and a shear of 1 take x = 4 to 4 * 0.75 + 0.5 = 3.5.
        const float rise = (point.y - extent.Min().y) / std::max(extent.Size().y, kSamePoint);
        const Vec2 moved = Vec2(point.x, point.z) * glm::mix(Vec2(1), taper, rise) + shear * rise;
        point = {moved.x, point.y, moved.y};
    }
}

void Shape::Roughen(Vec3 amount, int seed) {
    // The faces are cut before any point moves, while they are still flat. Taking the old list out
    // first lets the loop add triangles to `faces` as it goes.
    for (const Face& face : std::exchange(faces, {})) {
        const std::vector<int> places = Triangulate(face);
        for (size_t i = 0; i < places.size(); i += 3) {
            faces.push_back({{face.corners[places[i]], face.corners[places[i + 1]], face.corners[places[i + 2]]}, face.isBevel});
        }
    }
    // Each point moves once, by its number and the seed, so faces that share it stay joined and
    // the result repeats.
    for (int i = 0; i < std::ssize(points); ++i)
        points[i] += amount * (Vec3(Scatter(i, 0, seed), Scatter(i, 1, seed), Scatter(i, 2, seed)) * 2.f - 1.f);
}

Bounds Shape::Extent() const {
    return BoundsOf(points);
}

Vec3 Shape::Normal(const Face& face) const {
    const Vec3 origin = points[face.corners[0]];
    Vec3 sum(0);
    // Fans out from the first corner. In a hollow outline the triangles that turn the wrong way
    // subtract, so the sum still points outward. A face with no area gives a zero vector.
    for (size_t i = 2; i < face.corners.size(); ++i)
        sum += glm::cross(points[face.corners[i - 1]] - origin, points[face.corners[i]] - origin);
    const float area = glm::length(sum);
    return area > kSamePoint * kSamePoint ? sum / area : Vec3(0);
}

std::vector<int> Shape::Triangulate(const Face& face) const {
    const Vec3 normal = Normal(face);
    // Above 0 when a, b, c turn the same way as the face, which marks b as a corner that sticks
    // out.
    const auto turn = [&](int a, int b, int c) {
        const Vec3 origin = points[face.corners[a]];
        return glm::dot(normal, glm::cross(points[face.corners[b]] - origin, points[face.corners[c]] - origin));
    };
    std::vector<int> left(face.corners.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;
    // Ears are clipped. When a whole lap finds none the outline crosses itself, and the next corner goes regardless.
    for (size_t at = 1, misses = 0; left.size() >= 3; at %= left.size()) {
        const int a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
        const auto isInside = [&](int p) {
            // A corner lying on the edge counts as inside, so an ear that touches another part of
            // the outline is left for later.
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        if ((turn(a, b, c) > 0 && std::ranges::none_of(left, isInside)) || misses > left.size()) {
            triangles.insert(triangles.end(), {a, b, c});
            // The place is not advanced, since the next corner slides into it. A square is cut
            // into (0, 1, 2) and then (0, 2, 3); n corners give n - 2 triangles.
            left.erase(left.begin() + at);
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

}  // namespace Engine
