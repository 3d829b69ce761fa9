#pragma once

#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

/// Whether the game is held in slow motion.
ENUM(SlomoState, None, Full);

/// Slows the game's clock for a while. It sends `SlomoStateChanged` [SlomoState].
class ITimeDispatcher : public virtual ISender {
public:
    /// Eases the time scale down to `target`, holds it for `stay` real seconds and eases it back. False while a ramp runs.
    virtual bool Slomo(float fadeIn, float target, float stay, float fadeOut) = 0;
    /// Back to normal at once, without a message.
    virtual void StopSlomo() = 0;
};

/// The battle's slow motion. It goes no lower than a fifth of the normal speed.
class TimeDispatcher final : public MonoSenderBase, public virtual ITimeDispatcher {
public:
    bool Slomo(float fadeIn, float target, float stay, float fadeOut) override;
    void StopSlomo() override;
    SlomoState State() const { return m_state; }

private:
    void OnSwitchedOff() override;
    void SetState(SlomoState state);
    Routine Ramp(float fadeIn, float target, float stay, float fadeOut);

    SlomoState m_state = SlomoState::None;
    RoutineHandle m_slomoRoutine;
    bool m_hasSlowed = false;
};

}  // namespace Orv
