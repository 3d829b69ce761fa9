#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Material;
class MeshRenderer;
class Texture;
}  // namespace Engine

namespace Orv {

struct CamouflagesSO;

/// An iridescent paint: the model's main material is swapped, on every renderer that shares it, for a private copy whose colour
/// runs along a gradient with the angle of view.
class MegaCamouflage final : public Component {
public:
    static constexpr std::string_view kGradientProperty = "_Gradient";
    static constexpr std::string_view kCubemapProperty = "_Cubemap";
    static constexpr std::string_view kKeyword = "IRIDESCENT";

    void Describe(Fields& fields) override;
    /// The renderer given, else the first under the model whose name holds "body" in any letter case.
    MeshRenderer* MainRenderer();
    int Index() const { return m_index; }
    /// Held to the entries there are; -1 without any.
    void SetIndex(int index);
    void EnableCamo();
    void DisableCamo();
    const std::shared_ptr<Material>& CamoMaterial() const { return m_camoMaterial; }

private:
    void OnSwitchedOn() override { EnableCamo(); }
    void OnFirstFrame() override;
    void OnSwitchedOff() override { DisableCamo(); }

    Handle<MeshRenderer> m_mainRenderer;
    std::shared_ptr<Texture> m_cubemap;
    std::shared_ptr<CamouflagesSO> m_camouflages;
    std::vector<Handle<MeshRenderer>> m_renderers;
    std::shared_ptr<Material> m_mainMaterial;
    std::shared_ptr<Material> m_camoMaterial;
    std::shared_ptr<Texture> m_gradientTexture;
    int m_index = 0;
};

}  // namespace Orv
