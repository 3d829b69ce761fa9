#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tamric {

using namespace Engine;

/// Gives a renderer a material of its own, so that an effect or a flag can change it without touching the shared asset.
class CreatorOfTheMaterialInstance final : public Component {
public:
    /// Made on the first read, and the same copy after.
    Material* GetMaterial();
    void CreateMaterialInstanceIfNeed();

private:
    void OnCreated() override { CreateMaterialInstanceIfNeed(); }

    Material* m_material = nullptr;
    Handle<Renderer> m_meshRenderer;
};

}  // namespace Tamric
