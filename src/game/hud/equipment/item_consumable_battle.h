#pragma once

#include "game/hud/hud_controller.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Orv {

class IConsumable;
class IUIEntity;

/// Which of a consumable's times is being counted down.
ENUM(TypeCounterTime, NoTimer, ActiveTimer, CoolDownTimer);

/// What a consumable's slot is set up with.
struct ConsumableSlotSetup {
    IConsumable* consumable = nullptr;
    bool isNewUnit = false;
};

/// The set-up of a slot that shows `entity`, which is a consumable or nothing.
KelParams SlotSetupOf(IUIEntity* entity, bool isNewUnit);

/// A consumable's slot, which counts down its active time and then its cooldown. Set up with a `ConsumableSlotSetup`.
class ItemConsumableBattle final : public HudController {
public:
    void Describe(Fields& fields) override;

private:
    void OnSetup(const KelParams& param) override;
    void UpdateEventHandler(KelUpdateType type) override;

    void FollowUse();
    bool HasJustStarted() const;
    Routine LifeTime();
    float TimeLeft() const;
    void TimerUpdate();
    void ShowTimer(bool isShown);
    void Clear();

    Handle<Text> m_textTime;
    bool m_isRadial = false;

    Handle<IConsumable> m_item;
    RoutineHandle m_lifeTime;
    TypeCounterTime m_timerType = TypeCounterTime::NoTimer;
};

}  // namespace Orv
