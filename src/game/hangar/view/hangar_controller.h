#pragma once

#include "engine/scene/component.h"
#include "game/contracts/hangar/i_hangar_controller.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Input;
class World;
}  // namespace Engine

namespace Orv {

class ServerClock;

class IProfile;

/// Keeps house in the hangar: saves the profile when the player comes back to the window, and notes when the hangar is left.
class HangarController final : public Component, public virtual IHangarController {
public:
    /// True until a hangar of the world has been left, and again after `HangarReenter`. The mark is the world's, so it outlives
    /// each hangar.
    static bool FirstEnter(World& world);
    static void HangarReenter(World& world);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    bool ForceShadowPlaneShow() const override { return m_forceShadowPlaneShow; }
    /// Shows the marker if the vehicle's next battle earns double experience.
    void SetActiveDoubleExpText(int vehicleId);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Handle<IProfile> m_profile;
    Engine::Input* m_input = nullptr;
    World* m_world = nullptr;
    Handle<SceneObject> m_doubleExpWrapper;  ///< Optional.
    bool m_forceShadowPlaneShow = false;
    const ServerClock* m_serverClock = nullptr;
};

}  // namespace Orv
