#pragma once

#include "engine/scene/component.h"
#include "game/ui_framework/core/kel_signals.h"

namespace Orv {

/// The backdrop of the start-up screens: a landscape, the logo, and gears that fly in while the game loads. It goes when the
/// hangar's page is asked for, and returns on the way out of a battle.
class Loader3D final : public Component, public virtual IKelEventHandler {
public:
    void Describe(Fields& fields) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;
    void Activate(bool isShown);
    /// Stretches what has to span a wider screen.
    void AdjustResolution(float coefficient);

private:
    /// Its places are anchored positions.
    struct Gear {
        Handle<SceneObject> object;
        Vec2 shown{0};
        Vec2 away{0};

        void Describe(Fields& fields);
    };

    void OnCreated() override;
    void OnLayoutRequest(const KelParams& request);
    void ShowGears(bool show);
    void AnimateGear(const Gear& gear, bool show);

    Handle<SceneObject> m_logo;
    std::vector<Handle<SceneObject>> m_stretched;
    std::vector<Gear> m_gears;
    std::vector<int> m_tweens;
};

}  // namespace Orv
