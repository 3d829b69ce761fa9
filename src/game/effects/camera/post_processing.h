#pragma once

#include "engine/scene/component.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Material;
}

namespace Orv {

class IInput;
class IOptions;

/// A post effect, and the least quality at which it is used.
struct QualityLevelSettings {
    void Describe(Fields& fields);

    std::string name;
    QualitySettingLevel minQualityLevel = QualitySettingLevel::High;
};

/// Tells whether the player's settings allow any of its post effects.
class PostProcessingQualityChanger : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void SetEffectsEnabled(bool flag);
    bool HasActive() const { return m_hasActive; }

private:
    bool Allows(const std::vector<QualityLevelSettings>& levels) const;

    std::vector<QualityLevelSettings> m_anyPlatform;
    std::vector<QualityLevelSettings> m_pcOnly;
    IOptions* m_options = nullptr;
    IInput* m_input = nullptr;
    bool m_hasActive = false;
};

/// The post effects of a zoomed view, with its depth of field.
class PostProcessingZoom final : public PostProcessingQualityChanger {
public:
    void Describe(Fields& fields) override;
    void SetWeight(float weight);
    void SetDofEnabled(bool isEnabled);
    void SetDistance(float distance);

private:
    std::shared_ptr<Material> m_dof;  ///< A camera's post effect.
    bool m_isZoomed = false;
};

}  // namespace Orv
