/*
 * Gathers chat input and combat events and turns them into VoiceRequest messages, which go to the
 * VoiceManager on the same object if there is one. Inject must run before OnCreated, which
 * subscribes to the services it found, and OnDestroyed takes those subscriptions back. The combat
 * handlers compare the ids in an event with the local player, so that hits between other players
 * stay silent.
 */
#include "game/battle/voice/voice_dispatcher.h"

#include "engine/inject/container.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/bots/target_aimed_event.h"
#include "game/contracts/effects/voice_event_key.h"
#include "game/contracts/effects/voice_required.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/social/battle_chat_buttons.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/effects/sound/voice/voice_manager.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/bus/static_container.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {
namespace {

// Has to list the same ids that OnCreated subscribes to: OnDestroyed walks this list, and an id
// left out would keep a subscription to a destroyed object.
constexpr EventId kHandledEvents[] = {EventId::ShellHit, EventId::VoiceRequired, EventId::UnitTakesDamage, EventId::TargetAimed};

}  // namespace

void VoiceDispatcher::Inject(Container& services) {
    m_input = services.TryGet<IInput>();
    m_mainData = &services.Get<IMainData>();
    m_statics = &services.Get<World>().Get<StaticContainer>();
}

void VoiceDispatcher::OnCreated() {
    // The input service is optional and tested wherever it is used; the static container is
    // required.
    if (m_input) m_input->AddSubscriber(*this);
    m_statics->AddSubscriber(*this);
    if (auto* manager = GetComponent<VoiceManager>()) AddSubscriber(*manager);
    Dispatcher::Subscribe(EventId::ShellHit, *this, &VoiceDispatcher::OnShellHit);
    Dispatcher::Subscribe(EventId::VoiceRequired, *this, &VoiceDispatcher::OnVoiceRequired);
    Dispatcher::Subscribe(EventId::UnitTakesDamage, *this, &VoiceDispatcher::OnUnitTakesDamage);
    Dispatcher::Subscribe(EventId::TargetAimed, *this, &VoiceDispatcher::OnTargetAimed);
}

void VoiceDispatcher::OnDestroyed() {
    if (m_input) m_input->RemoveSubscriber(*this);
    m_statics->RemoveSubscriber(*this);
    for (const EventId id : kHandledEvents) Dispatcher::Unsubscribe(id, *this);
}

void VoiceDispatcher::Reaction(Message message, const Parameters& parameters) {
    // Button messages carry other keys too, so the key is checked before the parameters are read
    // as a chat phrase. A phrase without text asks for no voice.
    if (message == Message::Button && ButtonMessage::FromParameters(parameters).key == ButtonKey::Chat) {
        const auto phrase = Unpack<BattleChatPhrase>(parameters);
        if (phrase.text.empty()) return;
        Log::Warning("'{}' reaction on '{}'; Parameters: {}", Description(), EnumName(message), parameters.ToFullString());
        Request(phrase.voice);
    } else if (message == Message::ChatMessage) {
        if (const auto cue = Unpack<BattleChatVoiceCue>(parameters); cue.key == ButtonKey::BattleChat) Request(cue.voice);
    }
    // The shells' misses and the battle's end, asked for on the global container, stay there: the crew does not speak them.
}

// Returns -1 while there is no player list or no own player, so an early event is compared with -1
// instead of reaching through a null pointer.
int VoiceDispatcher::LocalPlayerId() const {
    const IPlayerListInfo* players = m_mainData->PlayerListInfo();
    return players && players->MyPlayer() ? players->MyPlayer()->ID() : -1;
}

void VoiceDispatcher::Request(VoiceEventKey key) {
    Event(Message::VoiceRequest, {key});
}

void VoiceDispatcher::OnShellHit(const EventInfo_U& info) {
    const auto hit = ShellHitOf(info);
    if (hit && hit->victimId == LocalPlayerId()) Request(VoiceEventKey::ShellHit);
}

// No player is checked here, so whoever raises the event decides whether this client should hear
// the voice.
void VoiceDispatcher::OnVoiceRequired(const VoiceRequired& required) {
    Request(required.key);
}

// The counterpart of OnShellHit, looking at the attacker instead of the victim. If player 4
// damages player 9, the client of 4 requests GoodShot.
void VoiceDispatcher::OnUnitTakesDamage(const EventInfo_U& info) {
    const auto hit = ShellHitOf(info);
    if (hit && hit->attackerId == LocalPlayerId()) Request(VoiceEventKey::GoodShot);
}

void VoiceDispatcher::OnTargetAimed(const EventInfo_U& info) {
    const auto aimed = TargetAimedEvent::FromEventInfo(info);
    // The cue needs the local player to be the aimer, an enemy under the aim and a ready weapon,
    // all in the same event.
    if (aimed && aimed->isOnEnemy && aimed->isWeaponReady && aimed->aimerId == LocalPlayerId())
        Request(VoiceEventKey::ShotRequired);
}

}  // namespace Orv
