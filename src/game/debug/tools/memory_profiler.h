#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Shows on screen what the process and the meshes and materials in its scenes take.
class MemoryProfiler final : public Component {
public:
    static std::string StatsText();

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override { m_drawing.End(); }

    Subscription m_drawing;
};

}  // namespace Orv
