/*
 * Builds, joins and measures triangle lists, and keeps a mesh's copy in memory in step with the
 * one on the graphics card. `Edit` marks the mesh stale, and the next `Bind` calls `Upload`, which
 * may drop the copy through `ForgetCopy`. From then on the bounds, the index count and the colour
 * and bone flags come from remembered values, and `RestoreCopy` runs the builder when the data
 * itself is needed. Code that reads `m_data` must therefore restore it first or know that the copy
 * is there.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <epoxy/gl.h>

namespace Engine {
namespace {

/// Joins two per-vertex lists, either of which may be absent.
template <class T>
void AppendList(std::vector<T>& list, size_t count, const std::vector<T>& other, size_t otherCount, T absent) {
    // The list stays absent when neither side has it. Otherwise the gap is filled: three vertices
    // without colours joined to two with them give `absent` three times, then the two colours.
    if (list.empty() && other.empty()) return;
    list.resize(count, absent);
    list.insert(list.end(), other.begin(), other.end());
    list.resize(count + otherCount, absent);
}

std::uint8_t BoneIndex(std::vector<std::string>& names, const std::string& name) {
    // Taken before the name is added, so for a new name it equals the old length, which is just
    // where `push_back` puts it.
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == std::ssize(names)) names.push_back(name);
    return static_cast<std::uint8_t>(index);
}

void AppendBones(MeshData& mesh, const MeshData& other) {
    if (mesh.bones.empty() && other.bones.empty()) return;
    // Must run while `positions` still holds only the old vertices, as its length tells how many
    // of them lack a bone.
    if (mesh.bones.size() < mesh.positions.size()) mesh.bones.resize(mesh.positions.size(), BoneIndex(mesh.boneNames, ""));
    if (other.bones.empty()) mesh.bones.insert(mesh.bones.end(), other.positions.size(), BoneIndex(mesh.boneNames, ""));
    // Each mesh numbers its bones for itself, so the other's numbers are translated by name. With
    // `arm, leg` here and `leg, tail` there, the table is 1, 2 and `tail` is added. A number
    // beyond the other's names makes `at` throw.
    std::vector<std::uint8_t> renumbered;
    renumbered.reserve(other.boneNames.size());
    for (const std::string& name : other.boneNames) renumbered.push_back(BoneIndex(mesh.boneNames, name));
    for (std::uint8_t bone : other.bones) mesh.bones.push_back(renumbered.at(bone));
}

/// One per-vertex list as the context reads it.
struct Attribute {
    // A view that owns nothing: the list must not grow or be freed while the attribute is in use.
    std::span<const std::byte> bytes;
    int components;
    GLenum type;

    template <class T>
    Attribute(const std::vector<T>& list, int components, GLenum type = GL_FLOAT)
        : bytes(std::as_bytes(std::span(list))), components(components), type(type) {}
};

}  // namespace

Bounds BoundsOf(std::span<const Vec3> points) {
    if (points.empty()) return {};
    // Starting from the first point and not from zero keeps the origin out of a box around distant
    // points.
    Vec3 low = points[0], high = points[0];
    for (Vec3 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Bounds::FromMinMax(low, high);
}

void MeshData::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    for (auto& channel : uvs) channel.clear();
    tangents.clear();
    bones.clear();
    indices.clear();
    boneNames.clear();
}

void MeshData::ShrinkToFit() {
    positions.shrink_to_fit();
    normals.shrink_to_fit();
    colors.shrink_to_fit();
    for (auto& channel : uvs) channel.shrink_to_fit();
    tangents.shrink_to_fit();
    bones.shrink_to_fit();
    indices.shrink_to_fit();
    boneNames.shrink_to_fit();
}

void MeshData::Reserve(std::span<const MeshData* const> parts) {
    size_t vertices = positions.size();
    size_t corners = indices.size();
    bool hasNormals = !normals.empty(), hasColors = !colors.empty(), hasTangents = !tangents.empty(), hasBones = !bones.empty();
    std::array<bool, 4> hasUvs{};
    for (size_t channel = 0; channel < uvs.size(); ++channel) hasUvs[channel] = !uvs[channel].empty();
    for (const MeshData* part : parts) {
        // `Append` passes over a part without vertices as well, so its other lists must not count
        // here.
        if (part->positions.empty()) continue;
        vertices += part->positions.size();
        corners += part->indices.size();
        hasNormals = hasNormals || !part->normals.empty();
        hasColors = hasColors || !part->colors.empty();
        hasTangents = hasTangents || !part->tangents.empty();
        hasBones = hasBones || !part->bones.empty();
        for (size_t channel = 0; channel < uvs.size(); ++channel)
            hasUvs[channel] = hasUvs[channel] || !part->uvs[channel].empty();
    }
    positions.reserve(vertices);
    indices.reserve(corners);
    // `Append` fills a list for all vertices as soon as one part has it, so it needs room for the
    // full count.
    if (hasNormals) normals.reserve(vertices);
    if (hasColors) colors.reserve(vertices);
    if (hasTangents) tangents.reserve(vertices);
    if (hasBones) bones.reserve(vertices);
    for (size_t channel = 0; channel < uvs.size(); ++channel) {
        if (hasUvs[channel]) uvs[channel].reserve(vertices);
    }
}

void MeshData::Append(const MeshData& other, const Mat4& transform) {
    const size_t first = positions.size();
    const size_t count = other.positions.size();
    if (count == 0) return;
    AppendBones(*this, other);
    AppendList(normals, first, other.normals, count, Vec3(0, 1, 0));
    AppendList(colors, first, other.colors, count, Color{1, 1, 1, 1});
    AppendList(tangents, first, other.tangents, count, Vec4(1, 0, 0, 1));
    for (size_t channel = 0; channel < uvs.size(); ++channel) AppendList(uvs[channel], first, other.uvs[channel], count, Vec4(0));

    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly.
    // Doubling x turns the edge (1, -1, 0) into (2, -1, 0) and the normal (1, 1, 0) into (0.5, 1,
    // 0), which still meet at a right angle. Tangents lie in the surface, so they move by `linear`
    // itself.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vec3 position : other.positions) positions.emplace_back(transform * Vec4(position, 1));
    for (size_t i = first; i < normals.size(); ++i) normals[i] = Normalized(forNormals * normals[i]);
    for (size_t i = first; i < tangents.size(); ++i) tangents[i] = Vec4(Normalized(linear * Vec3(tangents[i])), tangents[i].w);

    const size_t firstIndex = indices.size();
    for (std::uint32_t index : other.indices) indices.push_back(index + first);
    // A negative determinant means that the transform mirrors, which turns each triangle's winding
    // round. Swapping two corners, 0, 1, 2 to 0, 2, 1, makes the new triangles face outwards
    // again; those before `firstIndex` are left alone.
    if (glm::determinant(linear) >= 0) return;
    for (size_t i = firstIndex; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

void MeshData::AddVertexOf(const MeshData& other, std::uint32_t vertex) {
    positions.push_back(other.positions[vertex]);
    if (!other.normals.empty()) normals.push_back(other.normals[vertex]);
    if (!other.colors.empty()) colors.push_back(other.colors[vertex]);
    for (size_t channel = 0; channel < uvs.size(); ++channel) {
        if (!other.uvs[channel].empty()) uvs[channel].push_back(other.uvs[channel][vertex]);
    }
    if (!other.tangents.empty()) tangents.push_back(other.tangents[vertex]);
    // The number is copied without its name, so it holds only if this mesh has the same
    // `boneNames` in the same order.
    if (!other.bones.empty()) bones.push_back(other.bones[vertex]);
}

void MeshData::CloseQuad() {
    // Needs at least four vertices. With ten, `first` is 6 and the triangles are 6, 7, 8 and 6, 8,
    // 9.
    const auto first = static_cast<std::uint32_t>(positions.size() - 4);
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 origin = positions[indices[i]];
        // The cross product is as long as twice the triangle's area, so larger triangles weigh
        // more at a shared vertex.
        const Vec3 weighted = glm::cross(positions[indices[i + 1]] - origin, positions[indices[i + 2]] - origin);
        for (size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += weighted;
    }
    // A vertex in no triangle, or whose triangles cancel out, has a zero sum, and normalising that
    // would divide by zero.
    for (Vec3& normal : normals) normal = normal == Vec3(0) ? normal : glm::normalize(normal);
}

void MeshData::RecalculateTangents() {
    tangents.assign(positions.size(), Vec4(0));
    if (uvs[0].empty() || normals.empty()) return;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const Vec4 uvB = uvs[0][b] - uvs[0][a];
        const Vec4 uvC = uvs[0][c] - uvs[0][a];
        // Negative where the texture lies mirrored on the triangle. Solving for the U direction
        // divides by this determinant; taking only its sign keeps the direction right, avoids
        // dividing by zero and lets triangles with more texture area weigh more.
        const float side = uvB.x * uvC.y < uvC.x * uvB.y ? -1 : 1;
        const Vec3 alongU = ((positions[b] - positions[a]) * uvC.y - (positions[c] - positions[a]) * uvB.y) * side;
        for (std::uint32_t corner : {a, b, c}) tangents[corner] += Vec4(alongU, side);
    }
    for (size_t i = 0; i < tangents.size(); ++i) {
        const Vec3 sum(tangents[i]);
        // Removing the part along the normal lays the tangent in the surface. `w` holds the sum of
        // the sides, so the majority decides and a tie gives 1.
        tangents[i] = Vec4(Normalized(sum - normals[i] * glm::dot(normals[i], sum)), tangents[i].w < 0 ? -1 : 1);
    }
}

Mesh::Mesh(MeshData data, std::shared_ptr<Mesh> coarse) : m_data(std::move(data)), m_coarse(std::move(coarse)) {}

const MeshData& Mesh::Data() const {
    if (m_isCopyGone && !m_builder) throw std::logic_error("This mesh keeps no copy to read");
    RestoreCopy();
    return m_data;
}

MeshData& Mesh::Edit() {
    if (m_isCopyGone && !m_builder) throw std::logic_error("This mesh keeps no copy to change");
    // The copy must be restored before the builder is dropped below. Changes made through a kept
    // reference after the next `Bind` go unnoticed, so call `Edit` again for them.
    RestoreCopy();
    m_isStale = true;
    m_bounds.reset();
    m_coarse.reset();
    m_builder = nullptr;
    return m_data;
}

void Mesh::RestoreCopy() const {
    if (!m_isCopyGone) return;
    m_data = m_builder();
    // Cleared only after the builder has returned, so if it throws, the copy still counts as gone.
    m_isCopyGone = false;
}

void Mesh::ForgetCopy() const {
    // Everything remembered is read from the lists, so it must be taken before they are emptied.
    // It also means that missing bounds imply a copy to measure.
    LocalBounds();
    m_indexCount = static_cast<int>(m_data.indices.size());
    m_hasColors = !m_data.colors.empty();
    m_hasBones = !m_data.bones.empty();
    m_isCopyGone = true;
    m_data = {};
}

void Mesh::LetGoOfCopy() const {
    if (m_builder && !m_isCopyGone) ForgetCopy();
    if (m_coarse) m_coarse->LetGoOfCopy();
}

void Mesh::LetGoOfCopyWhenDrawn() {
    m_letsGoOfCopy = true;
    if (m_coarse) m_coarse->LetGoOfCopyWhenDrawn();
}

const Bounds& Mesh::LocalBounds() const {
    if (!m_bounds) m_bounds = BoundsOf(m_data.positions);
    return *m_bounds;
}

void Mesh::Bind() const {
    if (!m_layout) {
        // The names are made at the first draw, and new buffers are empty, so an upload must
        // follow.
        m_layout = GlName(GlName::Kind::VertexArray);
        m_vertices = GlName(GlName::Kind::Buffer);
        m_indices = GlName(GlName::Kind::Buffer);
        m_isStale = true;
    }
    // Bound before `Upload`, because the vertex array records the attribute pointers and the index
    // buffer that are set there.
    glBindVertexArray(m_layout.Get());
    if (std::exchange(m_isStale, false)) Upload();
}

void Mesh::Upload() const {
    RestoreCopy();
    // In the order of the locations in vertex.glsl.
    const Attribute attributes[] = {{m_data.positions, 3}, {m_data.normals, 3},  {m_data.colors, 4},
                                    {m_data.uvs[0], 4},    {m_data.uvs[1], 4},   {m_data.uvs[2], 4},
                                    {m_data.uvs[3], 4},    {m_data.tangents, 4}, {m_data.bones, 1, GL_UNSIGNED_BYTE}};
    size_t total = 0;
    for (const Attribute& attribute : attributes) total += attribute.bytes.size();
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Get());
    // Sets aside one buffer for lists laid end to end. With 100 vertices, positions take bytes 0
    // to 1199 and normals start at 1200.
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_DYNAMIC_DRAW);

    size_t offset = 0;
    for (GLuint location = 0; location < std::size(attributes); ++location) {
        const auto& [bytes, components, type] = attributes[location];
        // An earlier upload may have enabled this location for a list that an edit has since
        // removed.
        if (bytes.empty()) {
            glDisableVertexAttribArray(location);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytes.size(), bytes.data());
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the call takes an offset into the bound buffer as a pointer.
        glVertexAttribPointer(location, components, type, GL_FALSE, 0, reinterpret_cast<const void*>(offset));
        glEnableVertexAttribArray(location);
        offset += bytes.size();
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, m_data.indices.size() * sizeof(std::uint32_t), m_data.indices.data(), GL_DYNAMIC_DRAW);
    // A copy that can be built again is for the code that reads it, and most meshes are only drawn. One with bones is read for
    // its pose at every draw.
    if (m_letsGoOfCopy || (m_builder && m_data.bones.empty())) ForgetCopy();
}

}  // namespace Engine
