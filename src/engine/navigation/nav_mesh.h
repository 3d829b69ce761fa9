#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/solid.h"

namespace Engine {

class Fields;

/// The walker that a navigation mesh is made for, in metres and degrees.
struct NavMeshSettings {
    float radius = 0.5f;      ///< Metres.
    float height = 1.8f;      ///< Metres.
    float stepHeight = 0.3f;  ///< Metres that a walker steps up.
    float slopeLimit = 45;    ///< Degrees: the steepest walkable ground.
    float cellSize = 0.25f;   ///< Halving it makes the build four times as long.

    void Describe(Fields& fields);
};

/// A way over a navigation mesh.
struct NavPath {
    /// A partial path ends as near to its goal as the mesh allows.
    enum class Status { Complete, Partial, Invalid };

    Status status = Status::Invalid;
    std::vector<Vec3> corners;
};

/// Where a walker can go. It holds only what can be reached from one place, so no query ends on a roof or inside a crate.
class NavMesh {
public:
    /// Throws when there is no floor near `origin`.
    NavMesh(std::span<const Solid> solids, const NavMeshSettings& settings, Vec3 origin);
    ~NavMesh();

    std::optional<Vec3> Nearest(Vec3 point, float maxDistance) const;
    /// Where a straight walk leaves the mesh; none when it arrives.
    std::optional<Vec3> Raycast(Vec3 from, Vec3 to) const;
    NavPath FindPath(Vec3 from, Vec3 to) const;
    /// The corners of its polygons, each once.
    const std::vector<Vec3>& Vertices() const { return m_vertices; }

private:
    struct Native;

    std::unique_ptr<Native> m_native;
    std::vector<Vec3> m_vertices;
};

}  // namespace Engine
