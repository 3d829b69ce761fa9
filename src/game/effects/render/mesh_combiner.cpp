/*
 * Cuts meshes into runs by material and merges many placed meshes into one with a single run per
 * material. Combining first sorts every run of every input into groups, keyed by material in order
 * of first appearance. It then cuts each run out with only its own vertices, appends it to its
 * group under the input's matrix, and lays the groups end to end in the result. The range list and
 * the index list must agree throughout, since a run is nothing more than a span of indices.
 */
#include "game/effects/render/mesh_combiner.h"

#include <unordered_map>

namespace Orv {
namespace {

template <typename T>
void CopyVertex(std::vector<T>& into, const std::vector<T>& from, std::uint32_t index) {
    // Optional vertex streams are left empty when the source has none, so each stream in the part
    // is either empty or parallel to its positions.
    if (!from.empty()) into.push_back(from[index]);
}

}  // namespace

SubmeshedMesh::SubmeshedMesh(MeshData whole) : data(std::move(whole)) {
    if (!data.indices.empty()) submeshes.push_back({0, static_cast<int>(data.indices.size())});
}

MeshData SubmeshedMesh::Submesh(int index) const {
    // The checked access throws for a run that does not exist.
    const Range& range = submeshes.at(index);
    MeshData part;
    part.boneNames = data.boneNames;
    std::unordered_map<std::uint32_t, std::uint32_t> renumbered;
    for (int i = range.start; i < range.start + range.count; ++i) {
        const std::uint32_t old = data.indices.at(i);
        // The new number is the position count before the vertex is added, which is the slot it is
        // about to take. Indices 7, 9, 7 thus become 0, 1, 0, with two vertices copied.
        const auto [at, isNew] = renumbered.try_emplace(old, static_cast<std::uint32_t>(part.positions.size()));
        if (isNew) {
            part.positions.push_back(data.positions[old]);
            CopyVertex(part.normals, data.normals, old);
            CopyVertex(part.colors, data.colors, old);
            for (size_t channel = 0; channel < data.uvs.size(); ++channel) CopyVertex(part.uvs[channel], data.uvs[channel], old);
            CopyVertex(part.tangents, data.tangents, old);
            CopyVertex(part.bones, data.bones, old);
        }
        part.indices.push_back(at->second);
    }
    return part;
}

void SubmeshedMesh::Clear() {
    data.Clear();
    data.boneNames.clear();
    submeshes.clear();
}

CombineInput::CombineInput(std::shared_ptr<const SubmeshedMesh> mesh, std::vector<std::shared_ptr<Material>> materials,
                           const Mat4& transform)
    : mesh(std::move(mesh)), transform(transform), m_materials(std::move(materials)) {
    // The parameter of the same name has already been moved from, so the member has to be read
    // through this. A null mesh counts as having no runs, and its materials are all dropped.
    const size_t submeshes = this->mesh ? this->mesh->submeshes.size() : 0;
    if (m_materials.size() != submeshes) {
        Log::Warning("CombineInput has incorrect number of materials. Resizing to match submesh count");
        m_materials.resize(submeshes);
    }
}

CombineInput::CombineInput(std::shared_ptr<const SubmeshedMesh> mesh, std::vector<std::shared_ptr<Material>> materials)
    : CombineInput(std::move(mesh), std::move(materials), Mat4(1)) {}

CombineInput::CombineInput(std::shared_ptr<const SubmeshedMesh> mesh, std::vector<std::shared_ptr<Material>> materials,
                           Vec3 position)
    : CombineInput(std::move(mesh), std::move(materials), position, Quat(1, 0, 0, 0), Vec3(1)) {}

CombineInput::CombineInput(std::shared_ptr<const SubmeshedMesh> mesh, std::vector<std::shared_ptr<Material>> materials,
                           Vec3 position, Quat rotation)
    : CombineInput(std::move(mesh), std::move(materials), position, rotation, Vec3(1)) {}

CombineInput::CombineInput(std::shared_ptr<const SubmeshedMesh> mesh, std::vector<std::shared_ptr<Material>> materials,
                           Vec3 position, Quat rotation, Vec3 scale)
    : CombineInput(std::move(mesh), std::move(materials), Compose(position, rotation, scale)) {}

// The result must not also be one of the inputs: it is cleared before their triangles are read.
void MeshCombiner::CombineByMaterial(SubmeshedMesh& mesh, std::span<const CombineInput> meshData,
                                     std::vector<std::shared_ptr<Material>>& materials) {
    materials.clear();
    std::vector<MaterialGroup> groups;
    for (const CombineInput& input : meshData) {
        if (!input.mesh) continue;
        for (int submesh = 0; submesh < input.mesh->SubmeshCount(); ++submesh) {
            const auto& material = input.materials()[submesh];
            // Materials match by pointer, not by content, so two equal but separate ones get a run
            // each, while all empty ones share one.
            auto found = std::ranges::find(materials, material);
            if (found == materials.end()) {
                materials.push_back(material);
                groups.push_back({std::make_shared<SubmeshedMesh>(), {}});
                // Adding to the list may move its storage and invalidate the iterator, so it is
                // taken afresh. Its offset also picks the group, which is why both lists grow
                // together.
                found = materials.end() - 1;
            }
            groups[found - materials.begin()].combineInstances.push_back({input.mesh, submesh, input.transform});
        }
    }

    // Each material's runs merge into one, moved to where their inputs stand; the groups then sit side by side.
    mesh.Clear();
    for (MaterialGroup& group : groups) {
        group.mesh->Clear();
        for (const CombineInstance& instance : group.combineInstances)
            group.mesh->data.Append(instance.mesh->Submesh(instance.subMeshIndex), instance.transform);
        group.mesh->submeshes = {{0, static_cast<int>(group.mesh->data.indices.size())}};

        const int start = static_cast<int>(mesh.data.indices.size());
        mesh.data.Append(group.mesh->data);
        // The start was noted before appending, so groups of 6 and 9 indices give the runs {0, 6}
        // and {6, 9}.
        mesh.submeshes.push_back({start, static_cast<int>(mesh.data.indices.size()) - start});
    }
}

}  // namespace Orv
