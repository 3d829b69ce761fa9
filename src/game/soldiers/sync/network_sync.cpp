/*
 * Mirrors a soldier from the client that owns it to its copies, by two routes. Actions go as
 * calls: ForwardSignals hears a signal on the soldier's broker and sends it, and the matching RPC
 * method publishes it again on the copy or, for buffs, acts on the buff controller. Lasting state
 * goes through the stream: OnWriteStream sends it, OnReadStream files it in m_history, and OnFrame
 * shows it with a delay. Init has to run first; until then the stream methods return at once.
 * m_isReceiving marks work caused by a call, so that the subscriptions do not send it back.
 */
#include "game/soldiers/sync/network_sync.h"

#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_client.h"
#include "engine/rooms/transform_smoother.h"
#include "game/combat/buffs/buff_factory.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/soldiers/animation/soldier_model_controller.h"
#include "game/soldiers/animation/third_look_animator_controller.h"
#include "game/soldiers/movement/motion_behaviours.h"
#include "game/soldiers/movement/soldier_move_controller.h"

namespace Orv {
namespace {

constexpr float kBackTimeInterval = 5;  ///< Seconds.

}  // namespace

NetworkBuffData NetworkBuffData::Of(const IBuff& buff) {
    return {buff.CreatorUnit() ? buff.CreatorUnit()->PlayerID() : -1, buff.BuffData().id, buff.BuffLevel(), buff.IsVipBuff()};
}

// A VIP buff 17 of level 2 from player 3 becomes the ints 3, 17, 2, 1, which take 16 bytes.
Bytes NetworkBuffData::Serialize() const {
    ByteWriter writer(ByteOrder::big);
    for (const int field : {CreatorPlayerId, BuffId, BuffLevel, IsVip ? 1 : 0}) writer.Write<std::int32_t>(field);
    return writer.Take();
}

NetworkBuffData NetworkBuffData::Deserialize(ByteSpan bytes) {
    ByteReader reader(bytes, ByteOrder::big);
    const auto next = [&reader] { return reader.Read<std::int32_t>(); };
    // A braced list evaluates its items from left to right, so the four reads follow the order of
    // Serialize; both orders must change together.
    return {next(), next(), next(), next() != 0};
}

void NetworkSync::Inject(Container& services) {
    services.Fill(m_buffFactory, m_battleController);
}

void NetworkSync::Init(IUnitBehaviour& unit) {
    m_unit = unit;
    m_view = GetComponent<NetworkView>();
    m_transformSmoother = GetComponent<TransformSmoother>();
    m_soldierAnimator = Owner().GetComponentInChildren<ThirdLookAnimatorController>();
    m_moveController = GetComponent<SoldierMoveController>();
    m_messageBroker = unit.UnitContext()->MessageBroker();
    ForwardSignals();
    AcceptCalls();
    Start(UpdateBackTime());
}

void NetworkSync::OnDestroyed() {
    // The view is still null if the component is destroyed before Init.
    if (m_view) m_view->StopObserving(*this);
}

void NetworkSync::ForwardSignals() {
    Broker& broker = *m_messageBroker;
    // Shots are not sent as calls. The owner notes their service times, and the next stream write
    // takes them along, so that a copy can fire them by time.
    broker.Subscribe<WeaponFiredSignal>(*this, [this](auto&) {
        if (m_view->IsMine()) m_unsentShots.push_back(m_view->Client().ServiceTime());
    });
    broker.Subscribe<WeaponStartReloadSignal>(*this, [this](auto&) { SendAsOwner("RPC_StartReload"); });
    broker.Subscribe<JumpOverStartedSignal>(*this, [this](auto& vault) { SendAsOwner("RPC_StartJumpOver", {vault.JumpTime}); });
    broker.Subscribe<UseConsumableSignal>(
        *this, [this](auto& use) { SendAsOwner("RPC_UseConsumable", {use.ConsumableId, use.Slot, use.ViewId}); });
    broker.Subscribe<ThrowableSwungSignal>(*this, [this](auto&) { SendAsOwner("RPC_SwungThrowable"); });
    broker.Subscribe<ThrowSignal>(*this, [this](auto&) { SendAsOwner("RPC_Throw"); });
    broker.Subscribe<SwitchWeapon>(*this, [this](auto& request) {
        // Only the press is sent, which is why RPC_SwitchWeapon can rebuild the signal with Down.
        if (request.Mode == ButtonMode::Down) SendAsOwner("RPC_SwitchWeapon", {request.Slot});
    });
    broker.Subscribe<SlippingChanged>(*this, [this](auto& slide) { SendAsOwner("RPC_SlippingChanged", {slide.IsSlipping}); });
    // Buff signals go out from whichever client raised them, owner or not; m_isReceiving alone
    // keeps a received buff from being sent on.
    broker.Subscribe<BuffApplyedSignal>(
        *this, [this](auto& signal) { Send("RPC_ApplyBuff", {Box(NetworkBuffData::Of(*signal.Buff))}); });
    broker.Subscribe<BuffCanceledSignal>(*this, [this](auto& signal) { Send("RPC_CancelBuff", {signal.Buff->BuffData().id}); });
}

// Each name must equal the one used in ForwardSignals, and the method's parameters must follow the
// order of the arguments sent there.
void NetworkSync::AcceptCalls() {
    m_view->AddRemoteCall("RPC_StartReload", *this, &NetworkSync::RPC_StartReload);
    m_view->AddRemoteCall("RPC_StartJumpOver", *this, &NetworkSync::RPC_StartJumpOver);
    m_view->AddRemoteCall("RPC_UseConsumable", *this, &NetworkSync::RPC_UseConsumable);
    m_view->AddRemoteCall("RPC_SwungThrowable", *this, &NetworkSync::RPC_SwungThrowable);
    m_view->AddRemoteCall("RPC_Throw", *this, &NetworkSync::RPC_Throw);
    m_view->AddRemoteCall("RPC_SwitchWeapon", *this, &NetworkSync::RPC_SwitchWeapon);
    m_view->AddRemoteCall("RPC_SlippingChanged", *this, &NetworkSync::RPC_SlippingChanged);
    m_view->AddRemoteCall("RPC_ApplyBuff", *this, &NetworkSync::RPC_ApplyBuff);
    m_view->AddRemoteCall("RPC_CancelBuff", *this, &NetworkSync::RPC_CancelBuff);
}

// Writes the first value after one full interval and ends once the client is found outside the
// room.
Routine NetworkSync::UpdateBackTime() {
    while (m_view->Client().InRoom()) {
        co_await Seconds(kBackTimeInterval);
        m_transformSmoother->SetBackTime(m_history.BackTime());
    }
}

void NetworkSync::OnWriteStream(ValueList& stream) {
    if (!m_unit) return;
    const int now = m_view->Client().ServiceTime();
    // Taking the shots with exchange empties the list, so each shot travels in one state only.
    const HistoryItem state{.Axis = m_soldierAnimator->MoveAxis(),
                            .IsRunning = m_soldierAnimator->IsRunning(),
                            .IsSprinting = m_soldierAnimator->IsSprinting(),
                            .IsSitting = m_soldierAnimator->IsSitting(),
                            .VerticalAngle = m_moveController->CurrentVerticalAngle(),
                            .CurrentWeaponSlot = m_unit->CurrentWeaponSlot(),
                            .Health = m_unit->Settings()[Setting::HP].Current(),
                            .IsDead = m_unit->IsDead(),
                            .FireHistory = std::exchange(m_unsentShots, {}),
                            .Time = now};
    // The time goes ahead of the state because OnReadStream reads it first, to measure the travel
    // time.
    stream.emplace_back(now);
    state.Write(stream);
}

void NetworkSync::OnReadStream(StreamReader& stream) {
    if (!m_unit) return;
    const int sentAt = stream.Read<int>();
    // A malformed state throws in Read, before Add, and leaves the history as it was.
    m_history.Add(HistoryItem::Read(stream), sentAt, m_view->Client().ServiceTime());
}

void NetworkSync::OnFrame() {
    if (!m_unit || m_view->IsMine()) return;
    if (const auto moment = m_history.Play(m_view->Client().ServiceTime())) Show(*moment);
}

void NetworkSync::Show(const StateHistory::Moment& moment) {
    HistoryItem& shown = moment.shown;
    m_soldierAnimator->SetMoveAxis(shown.Axis);
    m_soldierAnimator->SetIsRunning(shown.IsRunning);
    m_soldierAnimator->SetIsSprinting(shown.IsSprinting);
    m_soldierAnimator->SetIsSitting(shown.IsSitting);
    m_moveController->MoveEye(shown.IsSitting ? Time::Delta() : -Time::Delta());
    m_unit->SetIsDead(shown.IsDead);
    m_unit->Settings()[Setting::HP].SetCurrent(shown.Health);

    // At moment 5000 a shot of 4950 is due and one of 5020 waits. The list belongs to the
    // history's own entry, which may be shown for several frames, so removing due shots keeps them
    // from firing again.
    const auto due = std::erase_if(shown.FireHistory, [&](int shot) { return MillisecondsBetween(shot, moment.time) >= 0; });
    // On a copy IsMine is false, so ForwardSignals does not queue these shots.
    for (std::size_t shot = 0; shot < due; ++shot) m_messageBroker->Publish(WeaponFiredSignal{m_unit->CurrentWeapon()});

    // The share of the stream interval since the shown state: 50 ms at a rate of 10 gives 0.5, so
    // a pitch going from 10 to 20 stands at 15. If newer states are late, a phase of 1.5 carries
    // on to 25, and the clamp bounds the result.
    const float phase = static_cast<float>(MillisecondsBetween(shown.Time, moment.time)) *
                        static_cast<float>(m_view->Client().Objects().StreamRate()) / 1000;
    const float limit = NormalRotation::kMaxVerticalAngle;
    const float pitch = Clamp(LerpUnclamped(shown.VerticalAngle, moment.next.VerticalAngle, phase), -limit, limit);
    m_unit->ModelController()->VerticalRotationTransform().SetLocalRotation(AngleAxis(pitch, kRight));
}

void NetworkSync::Send(const std::string& call, const ValueList& arguments) {
    if (!m_isReceiving && m_view->Client().InRoom()) m_view->Call(call, Receivers::Others, arguments);
}

void NetworkSync::SendAsOwner(const std::string& call, const ValueList& arguments) {
    if (m_view->IsMine()) Send(call, arguments);
}

// Drops calls for a dead unit. The flag covers just what happens inside action, so a signal raised
// later is sent as usual; it must come down again, because Send is silent while it is up.
void NetworkSync::Receive(const std::function<void()>& action) {
    if (m_unit->IsDead()) return;
    m_isReceiving = true;
    Guarded(action);
    m_isReceiving = false;
}

template <class T>
void NetworkSync::Republish(const T& signal) {
    Receive([&] { m_messageBroker->Publish(signal); });
}

// The call carries no weapon, so the signal names the one this copy holds now.
void NetworkSync::RPC_StartReload() {
    Republish(WeaponStartReloadSignal{m_unit->CurrentWeapon()});
}

void NetworkSync::RPC_StartJumpOver(float jumpTime) {
    Republish(JumpOverStartedSignal{jumpTime});
}

void NetworkSync::RPC_UseConsumable(int consumableId, int slot, int viewId) {
    Republish(UseConsumableSignal{consumableId, slot, viewId});
}

void NetworkSync::RPC_SwungThrowable() {
    Republish(ThrowableSwungSignal{});
}

void NetworkSync::RPC_Throw() {
    Republish(ThrowSignal{});
}

void NetworkSync::RPC_SwitchWeapon(int slot) {
    Republish(SwitchWeapon{slot, ButtonMode::Down});
}

void NetworkSync::RPC_SlippingChanged(bool isSlipping) {
    Republish(SlippingChanged{isSlipping});
}

void NetworkSync::RPC_ApplyBuff(const NetworkBuffData& buff) {
    Receive([&] {
        IUnitBehaviour* creator = m_battleController->GetUnitByPlayerID(buff.CreatorPlayerId);
        m_unit->BuffController()->AddBuff(m_buffFactory->CreateBuff(creator, buff.BuffId, buff.BuffLevel, buff.IsVip));
    });
}

void NetworkSync::RPC_CancelBuff(int buffId) {
    Receive([&] {
        // A buff that is no longer active here yields null, and nothing is removed.
        if (const auto buff = m_unit->BuffController()->AllActiveBuffs().ValueOr(buffId, nullptr))
            m_unit->BuffController()->RemoveBuff(buff);
    });
}

}  // namespace Orv
