#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Orv {

class SkinBuilder;

/// One of a soldier's two models: its skin, and the place where it holds a weapon.
class SoldierModel final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize() { OnEnabledChanged(); }
    void ApplySkin(const SkinnedMeshRenderer& skin);
    /// Whether it is drawn.
    bool IsEnabled() const { return m_isDrawn; }
    void SetIsEnabled(bool isDrawn);
    /// This model's own copies; all of them without a filter.
    std::vector<std::shared_ptr<Material>> GetMaterials(const std::function<bool(const Material&)>& filter = {}) const;

    SceneObject& WeaponRoot() const { return *m_weaponRoot; }
    Orv::SkinBuilder& SkinBuilder() const { return *m_skinBuilder; }

private:
    void OnEnabledChanged();

    Handle<SceneObject> m_weaponRoot;
    Handle<Orv::SkinBuilder> m_skinBuilder;
    bool m_posesWhileHidden = true;  ///< A model with hit boxes must; one without can save the work.
    bool m_isDrawn = false;
};

}  // namespace Orv
