#pragma once

#include "engine/canvas/graphic.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Texture;
}

namespace Orv {

/// Gives its image a material of its own, in which it places a line of light.
class ShineLineController final : public Component, public IMaterialModifier {
public:
    float shinePosition = 0.5f;  ///< 0 to 1 across the image.
    Color shineColor = Color::White();
    std::shared_ptr<Texture> shineMaskTexture;

    void Describe(Fields& fields) override;
    std::shared_ptr<Material> GetModifiedMaterial(std::shared_ptr<Material> base) override;

private:
    void OnSwitchedOff() override { m_copy.reset(); }

    std::string m_maskProperty = "_EffectTex";
    std::string m_colorProperty = "_EffectColor";
    std::string m_positionProperty = "_Position";
    std::shared_ptr<Material> m_copy;
};

}  // namespace Orv
