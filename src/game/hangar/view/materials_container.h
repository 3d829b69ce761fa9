#pragma once

#include "engine/scene/component.h"
#include "game/contracts/game_data/i_body_kit.h"
#include "game/contracts/hangar/i_materials_container_factory.h"

namespace Engine {
class Renderer;
}

namespace Orv {

/// Gives a model working copies of its materials, paints its body with a camouflage and takes the paint off again.
class MaterialsContainer final : public Component, public virtual IMaterialsContainer {
public:
    using SharedMaterial = std::shared_ptr<Material>;

    /// All but shadows, stickers, particles and what is tagged "IgnoreMaterials".
    std::vector<Handle<Renderer>> Renderers() const;
    std::vector<SharedMaterial> AllMaterials() const;
    /// The first active mesh with "body" in its name; null when there is none.
    Renderer* MainRenderer();

    /// Null takes the camouflage off.
    void DrawCamouflage(const ICamouflage* camouflage, FXLocation location) override;
    void Recover() override;
    /// Puts its recorded material back on a renderer.
    void Recover(Renderer& renderer) const;
    /// Records the material that a renderer has now.
    void RewriteMaterial(Renderer& renderer);
    /// Null for a renderer that is not recorded.
    SharedMaterial GetInitedMat(const Renderer& renderer) const;

private:
    /// A material with the copy that a renderer is given.
    struct WorkingCopy {
        SharedMaterial source;
        SharedMaterial copy;
    };
    /// A renderer with the materials that it had before.
    struct Record {
        Handle<Renderer> renderer;
        SharedMaterial material;
    };

    void OnCreated() override;
    SharedMaterial WorkingCopyOf(const SharedMaterial& source);

    std::vector<WorkingCopy> m_copies;
    std::vector<Record> m_records;
    Handle<Renderer> m_mainRenderer;
    SharedMaterial m_main;  ///< What camouflages are made from: the body's material before the first one.
    SharedMaterial m_camouflage;
};

/// Lets the floors below add a `MaterialsContainer` to a model.
class MaterialsContainerFactory final : public IMaterialsContainerFactory {
public:
    IMaterialsContainer& AddTo(SceneObject& model) override { return model.AddComponent<MaterialsContainer>(); }
};

}  // namespace Orv
