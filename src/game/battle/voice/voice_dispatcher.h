#pragma once

#include "game/contracts/effects/voice_event_key.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

class IInput;
class IMainData;
class StaticContainer;
struct VoiceRequired;
struct EventInfo_U;

/// Turns what happens to the player's unit, chat commands and the end of a battle into requests for the crew's voice.
class VoiceDispatcher final : public MonoSenderBase, public ISubscriber {
public:
    void Inject(Container& services) override;
    void OnCreated() override;
    void OnDestroyed() override;
    std::string Description() const override { return MonoSenderBase::Description(); }
    void Reaction(Message message, const Parameters& parameters) override;

private:
    int LocalPlayerId() const;
    void Request(VoiceEventKey key);
    void OnShellHit(const EventInfo_U& info);
    void OnVoiceRequired(const VoiceRequired& required);
    void OnUnitTakesDamage(const EventInfo_U& info);
    void OnTargetAimed(const EventInfo_U& info);

    IInput* m_input = nullptr;
    IMainData* m_mainData = nullptr;
    StaticContainer* m_statics = nullptr;
};

}  // namespace Orv
