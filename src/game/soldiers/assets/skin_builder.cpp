/*
 * Dresses one skeleton in the meshes of other models. SkinBuilder first indexes the bones below
 * its owner by name hash, then for each skin looks up the bones the mesh expects and hands them to
 * its own renderer. MeshBounes can supply those names in place of the mesh.
 */
#include "game/soldiers/assets/skin_builder.h"

#include "engine/assets/fields.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Orv {

void MeshBounes::Describe(Fields& fields) {
    fields.Optional("boneNames", m_boneNames);
}

void MeshBounes::OnCreated() {
    // Names that came with the asset win; the mesh is read only when there are none.
    if (m_boneNames.empty()) Prepare();
}

void MeshBounes::Prepare() {
    const auto* skin = GetComponent<SkinnedMeshRenderer>();
    if (skin && skin->mesh) m_boneNames = skin->mesh->Data().boneNames;
}

void SkinBuilder::Prepare() {
    m_skillet.clear();
    for (SceneObject* bone : Owner().Subtree()) m_skillet.Set(NameHash(bone->Name()), bone);
    m_skinnedMeshRenderer = Owner().GetComponentInChildren<SkinnedMeshRenderer>(Search::IncludeInactive);
}

void SkinBuilder::Skin(const SkinnedMeshRenderer& skin) {
    const auto* names = skin.GetComponent<MeshBounes>();
    std::vector<Handle<SceneObject>> bones;
    // The order must match the mesh's bone indices, so an unknown name still takes its place, as a
    // null bone.
    for (const std::string& name : names ? names->BoneNames() : skin.mesh->Data().boneNames)
        bones.emplace_back(GetBone(NameHash(name)));

    SkinnedMeshRenderer& worn = Renderer();
    worn.mesh = skin.mesh;
    worn.SetBones(std::move(bones));
    worn.materials.clear();
    for (const auto& material : skin.materials) worn.materials.push_back(std::make_shared<Material>(*material));
}

void SkinBuilder::SetupFromModel(const SceneObject& model) {
    if (const auto* skin = model.GetComponentInChildren<SkinnedMeshRenderer>(Search::IncludeInactive)) Skin(*skin);
}

}  // namespace Orv
