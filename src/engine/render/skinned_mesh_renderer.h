#pragma once

#include "engine/render/mesh_renderer.h"

namespace Engine {

/// Draws a jointed model in one call. Each part follows the object that has its bone's name.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;
    void Submit(DrawList& list, const Bounds& bounds) override;
    MeshData Bake() override;

    /// Looks for the bones at and below `skeleton`. Without one they are looked for below this object, then below each ancestor.
    void SetSkeleton(Handle<SceneObject> skeleton);
    /// Names the bones outright, in the mesh's order. One that is null or missing is looked for.
    void SetBones(std::vector<Handle<SceneObject>> bones);

private:
    /// An object that moves vertices, and how far from it they lie.
    struct Bone {
        Handle<SceneObject> object;
        float radius = 0;  ///< Metres: the farthest vertex that it moves.
    };

    /// Binds again after the mesh, the skeleton or the parent has changed.
    const std::vector<Bone>& Bones() const;
    SceneObject* FindBone(const std::string& name) const;
    /// The matrices for a version of the mesh, which may number its bones in its own way.
    void Pose(const MeshData& version, std::vector<Mat4>& pose) const;
    void OnParentChanged() override { m_boundMesh.reset(); }

    Handle<SceneObject> m_skeleton;
    std::vector<Handle<SceneObject>> m_givenBones;
    mutable std::shared_ptr<Mesh> m_boundMesh;
    mutable std::vector<Bone> m_bones;
    std::vector<Mat4> m_pose;
};

}  // namespace Engine
