#pragma once

#include "engine/assets/asset.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// A sender that is a data asset.
class ScriptableSenderBase : public Asset, public SenderBase {
public:
    /// "[ClassName] asset name".
    std::string Description() const override;
};

}  // namespace Orv
