/*
 * Draws and bakes a mesh in which each vertex follows a single bone and is stored relative to it.
 * `Bones` ties the mesh's bone names to scene objects when first asked and keeps the result until
 * the mesh pointer changes or a setter or a new parent drops it. `WorldBounds` and `Pose` read
 * that binding, and `Submit` and `Bake` get their matrices from `Pose`.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"

namespace Engine {

void SkinnedMeshRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields.Optional("skeleton", m_skeleton);
}

void SkinnedMeshRenderer::SetSkeleton(Handle<SceneObject> skeleton) {
    m_skeleton = std::move(skeleton);
    m_boundMesh.reset();
}

void SkinnedMeshRenderer::SetBones(std::vector<Handle<SceneObject>> bones) {
    m_givenBones = std::move(bones);
    m_boundMesh.reset();
}

// An empty name means this object itself. With a skeleton the loop runs once; without one it
// climbs a parent at a time and searches all below it, so the match under the nearest ancestor
// wins.
SceneObject* SkinnedMeshRenderer::FindBone(const std::string& name) const {
    if (name.empty()) return &Owner();
    for (SceneObject* top = m_skeleton ? m_skeleton.Get() : &Owner(); top; top = m_skeleton ? nullptr : top->Parent()) {
        if (SceneObject* bone = top->Name() == name ? top : top->FindDescendant(name)) return bone;
    }
    Log::Error("{}: there is no bone '{}'", Owner().Path(), name);
    return nullptr;
}

const std::vector<SkinnedMeshRenderer::Bone>& SkinnedMeshRenderer::Bones() const {
    if (m_boundMesh == mesh) return m_bones;
    // Marked as bound before the search, so a missing bone is logged once for each binding and not
    // on every call.
    m_boundMesh = mesh;
    m_bones.clear();
    if (!mesh) return m_bones;
    const MeshData& data = mesh->Data();
    for (size_t index = 0; index < data.boneNames.size(); ++index) {
        const bool isGiven = index < m_givenBones.size() && m_givenBones[index];
        // A bone that is not found is still added, as null, because vertices refer to bones by
        // index.
        m_bones.push_back({isGiven ? m_givenBones[index] : FindBone(data.boneNames[index])});
    }
    for (size_t vertex = 0; vertex < data.bones.size(); ++vertex) {
        float& radius = m_bones[data.bones[vertex]].radius;
        // Positions are relative to the bone, so their length is the distance from it.
        radius = std::max(radius, Length(data.positions[vertex]));
    }
    return m_bones;
}

// Puts a box around each bone that holds its farthest vertex however the bone turns. The scale is
// read from the matrix's y axis: a radius of 0.5 under a scale of 2 gives extents of 1.
Bounds SkinnedMeshRenderer::WorldBounds() const {
    std::optional<Bounds> all;
    for (const Bone& bone : Bones()) {
        if (!bone.object) continue;
        const Mat4& matrix = bone.object->LocalToWorld();
        const Bounds reach{Vec3(matrix[3]), Vec3(bone.radius * Length(Vec3(matrix[1])))};
        if (!all) all = reach;
        all->Encapsulate(reach);
    }
    return all ? *all : MeshRenderer::WorldBounds();
}

// Matches bones by name: if the mesh lists hip, knee, foot and the version foot, hip, the pose
// takes bones 2 and 0. Each name in the version must be in the full mesh, or `at` throws.
void SkinnedMeshRenderer::Pose(const MeshData& version, std::vector<Mat4>& pose) const {
    const std::vector<std::string>& names = mesh->Data().boneNames;
    pose.clear();
    for (const std::string& name : version.boneNames) {
        const Bone& bone = Bones().at(std::ranges::find(names, name) - names.begin());
        // The parts of a bone that is gone or switched off shrink to nothing.
        pose.push_back(bone.object && (bone.object->IsActive() || bone.object == &Owner()) ? bone.object->LocalToWorld()
                                                                                           : Mat4(0));
    }
}

void SkinnedMeshRenderer::Submit(DrawList& list, const Bounds& bounds) {
    const Mesh& version = list.Detail(*mesh, bounds);
    Pose(version.Data(), m_pose);
    for (const auto& material : materials) {
        if (material) list.Add(version, *material, bounds, {Owner().LocalToWorld(), &overrides, m_pose});
    }
}

MeshData SkinnedMeshRenderer::Bake() {
    if (Bones().empty()) return MeshRenderer::Bake();
    MeshData baked = mesh->Data();
    std::vector<Mat4> pose;
    Pose(baked, pose);
    for (size_t vertex = 0; vertex < baked.bones.size(); ++vertex) {
        const Mat4& matrix = pose[baked.bones[vertex]];
        // A zero in the corner marks the empty matrix that `Pose` gives for a missing bone; its
        // vertices gather at this object's position.
        baked.positions[vertex] = matrix[3].w == 0 ? Owner().Position() : TransformPoint(matrix, baked.positions[vertex]);
        if (!baked.normals.empty()) baked.normals[vertex] = Normalized(TransformVector(matrix, baked.normals[vertex]));
    }
    // The vertices are in world space now, so the bones must go or they would be applied twice.
    baked.bones.clear();
    baked.boneNames.clear();
    return baked;
}

}  // namespace Engine
