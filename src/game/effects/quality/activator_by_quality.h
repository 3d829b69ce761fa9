#pragma once

#include "engine/scene/component.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/foundation/bus/sender.h"

namespace Engine {
class RenderSystem;
}

namespace Orv {

class IOptions;
class ISceneManager;

/// Keeps its object only at some values of a setting. In a battle an unwanted object is destroyed; elsewhere it can come back.
class ActivatorByQuality final : public Component, public virtual ISubscriber {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    std::string Description() const override { return "[ActivatorByQuality] " + Owner().Name(); }
    void Reaction(Message message, const Parameters& parameters) override;
    void Check(int quality);

private:
    void OnFirstFrame() override;

    std::vector<int> m_availableQualities{0, 1};
    GameSettingsParameter m_parameter = GameSettingsParameter::None;  ///< None is the renderer's quality level.
    IOptions* m_options = nullptr;
    ISceneManager* m_sceneManager = nullptr;
    RenderSystem* m_renderer = nullptr;
};

}  // namespace Orv
