#pragma once

#include "engine/animation/name_hash.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Orv {

/// Beside a skin, names the bones that its parts follow, in the mesh's order. Without names of its own it takes the mesh's.
class MeshBounes final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::vector<std::string>& BoneNames() const { return m_boneNames; }
    void Prepare();

private:
    void OnCreated() override;

    std::vector<std::string> m_boneNames;
};

/// Puts skins on the skeleton below it, by bone name. Things that are attached later, such as weapons, are never taken for bones.
class SkinBuilder final : public Component {
public:
    /// Indexes the skeleton as it is now.
    void Prepare();
    /// The renderer that is drawn takes the skin's mesh and copies of its materials.
    void Skin(const SkinnedMeshRenderer& skin);
    /// Wears the first skin below `model`.
    void SetupFromModel(const SceneObject& model);
    /// Null for an unknown name.
    SceneObject* GetBone(NameHash name) const { return m_skillet.ValueOr(name, nullptr).Get(); }
    SkinnedMeshRenderer& Renderer() const { return *m_skinnedMeshRenderer; }

private:
    void OnCreated() override { Prepare(); }

    OrderedMap<NameHash, Handle<SceneObject>> m_skillet;
    Handle<SkinnedMeshRenderer> m_skinnedMeshRenderer;
};

}  // namespace Orv
