#pragma once

#include "game/contracts/game_data/clamper.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Orv {

class IUIBuff;

/// What a buff's place in the row is set up with.
struct DebuffItemSetup {
    IUIBuff* buff = nullptr;
    bool onlyResetsTime = false;
};

/// One buff in the row, darkening as its time runs out. Set up with a `DebuffItemSetup`.
class ItemBattleDebuf final : public BKController {
public:
    void Describe(Fields& fields) override;

private:
    void OnSetup(const KelParams& param) override;
    void OnSwitchedOn() override;
    Routine LifeTime();

    Handle<Image> m_progressImage;
    Handle<SceneObject> m_shine;
    Clamper m_progress;  ///< Whole seconds left.
    RoutineHandle m_lifeTime;
};

}  // namespace Orv
