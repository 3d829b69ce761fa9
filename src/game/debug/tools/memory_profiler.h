#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class World;
class DebugGui;
}  // namespace Engine

namespace Orv {

/// Shows on screen what the process and the meshes and materials in its scenes take.
class MemoryProfiler final : public Component {
public:
    void Inject(Container& services) override;
    /// What the process and the meshes and materials in the world's scenes take.
    static std::string StatsText(const World& world);

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override { m_drawing.End(); }

    Subscription m_drawing;
    World* m_world = nullptr;  ///< Makes the debug overlay when the profiler is first shown.
};

}  // namespace Orv
