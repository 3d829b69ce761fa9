#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class RenderSystem;
}  // namespace Engine

namespace Orv {

/// Switches objects by the renderer's quality level.
class QualityCutter final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Refresh();

private:
    /// What holds from one level upwards.
    struct QualityCutterSetting {
        void Describe(Fields& fields);

        int qualityLevel = 0;
        std::vector<Handle<SceneObject>> objectsToEnable;
        std::vector<Handle<SceneObject>> objectsToDisable;
    };

    void OnCreated() override;
    void OnFirstFrame() override { Refresh(); }

    std::vector<QualityCutterSetting> m_settings;  ///< The first is the fallback.
    RenderSystem* m_renderer = nullptr;
};

}  // namespace Orv
