#pragma once

#include "engine/scene/component.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// A sender that is a scene component.
class MonoSenderBase : public Component, public SenderBase {
public:
    /// "[ClassName] object name".
    std::string Description() const override;
};

}  // namespace Orv
