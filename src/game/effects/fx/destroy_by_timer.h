#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// A lifetime kept for whoever reads it; it takes no action of its own.
class DestroyByTimer final : public Component {
public:
    void Describe(Fields& fields) override;
    float timer = 4;  ///< Seconds.
};

}  // namespace Orv
