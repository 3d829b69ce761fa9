#pragma once

#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

class ICollidersContainer;
class IRoutineManager;

/// Passes the messages of a map's triggers on to its subscribers.
class ITriggerSystem : public virtual ISender {
public:
    virtual void TriggerApplied(Message message, const Parameters& parameters) = 0;
};

/// The battle's trigger system.
class ActionTriggerSystem final : public MonoSenderBase, public virtual ITriggerSystem {
public:
    void TriggerApplied(Message message, const Parameters& parameters) override { Event(message, parameters); }
};

/// A volume that acts when the local player's own unit enters it.
class ActionTrigger : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

protected:
    virtual void Apply();

    float m_timer = 5;     ///< Seconds that the action lasts.
    float m_delay = 0.5f;  ///< Seconds before it starts.

private:
    void OnTriggerEntered(Collider& other) override;

    bool m_disableAfterInteract = true;
    ICollidersContainer* m_collidersContainer = nullptr;
};

/// Asks for a move of the camera with its message [look target, move target, timer, delay, focus speed].
class ActionTriggerCamera final : public ActionTrigger {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void Apply() override;

    Message m_message = static_cast<Message>(-1);
    Handle<SceneObject> m_moveTarget;
    Handle<SceneObject> m_lookTarget;
    float m_focusSpeed = 3;  ///< Degrees a second; how fast the camera turns to its target, as the trigger system takes it.
    ITriggerSystem* m_triggerSystem = nullptr;
};

/// Runs a slow motion of its own, which goes on after the trigger is switched off or gone.
class ActionTriggerSlomo final : public ActionTrigger {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void Apply() override;

    float m_value = 1;       ///< The time scale that it holds.
    float m_fadeIn = 0.2f;   ///< Seconds.
    float m_fadeOut = 0.2f;  ///< Seconds.
    IRoutineManager* m_routineManager = nullptr;
};

}  // namespace Orv
