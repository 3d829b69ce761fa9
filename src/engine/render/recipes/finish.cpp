/*
 * Turns the faces of a shape into a mesh that carries its look in the vertices. Each face gets
 * corners of its own, since normal, brightness and texture coordinates can differ between faces
 * that share a point. On a smooth part the normals are first gathered per point and then blended.
 */
#include "engine/render/recipes/finish.h"

#include "engine/render/recipes/noise.h"

namespace Engine {
namespace {

// About 63 degrees: faces 45 degrees apart (cosine 0.71) blend, while those at a right angle
// (cosine 0) stay sharp.
constexpr float kCreaseCosine = 0.45f;  ///< Faces that meet more sharply keep their edge on a smooth part.

/// Lays a texture flat on a face: upright on walls, and along the axes on floors.
Vec2 PlanarCoordinates(Vec3 point, Vec3 normal) {
    // Besides suiting floors, this keeps a normal that points straight up from reaching the
    // normalisation below, where its horizontal part would be zero.
    if (std::abs(normal.y) > 0.9f) return {point.x, point.z};
    const Vec3 across = glm::normalize(Vec3(-normal.z, 0, normal.x));
    return {glm::dot(point, across), glm::dot(point, glm::cross(across, normal))};
}

/// For each point, the normals of the faces that meet there.
std::vector<std::vector<Vec3>> NormalsAtPoints(const Shape& shape) {
    std::vector<std::vector<Vec3>> normals(shape.points.size());
    for (const Shape::Face& face : shape.faces) {
        const Vec3 normal = shape.Normal(face);
        for (int corner : face.corners) normals[corner].push_back(normal);
    }
    return normals;
}

Vec3 Blend(Vec3 own, std::span<const Vec3> meeting) {
    Vec3 sum(0);
    for (Vec3 normal : meeting) sum += glm::dot(own, normal) > kCreaseCosine ? normal : Vec3(0);
    return Normalized(sum);
}

}  // namespace

MeshData Finish::Dress(const Shape& shape, int seed) const {
    const Bounds extent = shape.Extent();
    const auto meeting = isSmooth ? NormalsAtPoints(shape) : std::vector<std::vector<Vec3>>();
    MeshData mesh;
    for (const Shape::Face& face : shape.faces) {
        const Vec3 normal = shape.Normal(face);
        // A face without a normal is left out before any vertex is added, so `first` still matches
        // the indices.
        if (normal == Vec3(0)) continue;
        const int first = static_cast<int>(mesh.positions.size());
        // The scatter runs from 0 to 1, so a `vary` of 0.1 gives a factor between 0.9 and 1.1. It
        // depends on the face's first vertex and the seed, and so repeats on each build.
        const float brightness = (1 + vary * (Scatter(first, 0, seed) * 2 - 1)) * (face.isBevel ? 1 + wear : 1);
        for (int place : shape.Triangulate(face)) mesh.indices.push_back(first + place);
        for (int corner : face.corners) {
            const Vec3 point = shape.points[corner];
            // With a `shade` of 0.3 the top keeps its brightness, the middle gets 0.85 of it and
            // the foot 0.7. The small minimum avoids a division by zero for a flat shape.
            const float light = brightness * (1 - shade * (extent.Max().y - point.y) / std::max(extent.Size().y, 1e-3f));
            mesh.positions.push_back(point);
            mesh.normals.push_back(isSmooth ? Blend(normal, meeting[corner]) : normal);
            mesh.colors.push_back({color.r * light, color.g * light, color.b * light, color.a});
            mesh.uvs[0].emplace_back(PlanarCoordinates(point, normal) / surfaceMetres, surface, bend);
            mesh.uvs[1].emplace_back(gloss, glow, isTinted, 0);
        }
    }
    if (!bone.empty()) {
        mesh.boneNames = {bone};
        mesh.bones.resize(mesh.positions.size());
    }
    return mesh;
}

}  // namespace Engine
