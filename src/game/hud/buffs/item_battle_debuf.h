#pragma once

#include "game/contracts/game_data/clamper.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Orv {

class IUIBuff;

/// One buff in the row, darkening as its time runs out. Set up with [buff, bool: only reset the time].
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
