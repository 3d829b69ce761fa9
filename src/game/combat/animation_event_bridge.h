#pragma once

#include "engine/scene/component.h"
#include "game/contracts/soldiers/i_animation_event_handler.h"

namespace Orv {

/// Passes the clip events of the animator on its object to the soldier, and says which of its two models they came from.
class AnimationEventBridge final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Forward(std::string_view event, int argument);

    Handle<IAnimationEventHandler> m_eventHandler;  ///< The nearest one above, unless it is set.
    ModelLookModeType m_lookMode = ModelLookModeType::FirstLook;
};

}  // namespace Orv
