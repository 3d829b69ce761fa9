#pragma once

#include "engine/core/broker.h"
#include "engine/scene/component.h"
#include "game/soldiers/sync/state_history.h"

namespace Engine {
class NetworkView;
class TransformSmoother;
}  // namespace Engine

namespace Orv {

class BuffFactory;
class IBattleController;
class IBuff;
class IUnitBehaviour;
class SoldierMoveController;
class ThirdLookAnimatorController;

/// A buff as it travels: in a `Box`, as four big-endian ints.
struct NetworkBuffData {
    static constexpr std::uint8_t kTypeCode = 'B';

    static NetworkBuffData Of(const IBuff& buff);
    Bytes Serialize() const;
    static NetworkBuffData Deserialize(ByteSpan bytes);

    int CreatorPlayerId = -1;
    int BuffId = 0;
    int BuffLevel = 0;
    bool IsVip = false;
};

/// Makes a soldier visible to the other clients. The owner streams its state and calls out its actions; the copies turn both
/// back into the signals that the owner's parts heard. The pose travels through the smoother beside it.
class NetworkSync final : public Component, public StreamObserver {
public:
    void Inject(Container& services) override;

    void Init(IUnitBehaviour& unit);
    void OnWriteStream(ValueList& stream) override;
    void OnReadStream(StreamReader& stream) override;

private:
    void OnFrame() override;
    void OnDestroyed() override;
    void ForwardSignals();
    void AcceptCalls();
    Routine UpdateBackTime();
    void Show(const StateHistory::Moment& moment);

    /// Calls the others, unless the cause is itself a call that is being received.
    void Send(const std::string& call, const ValueList& arguments = {});
    void SendAsOwner(const std::string& call, const ValueList& arguments = {});
    void Receive(const std::function<void()>& action);
    template <class T>
    void Republish(const T& signal);

    void RPC_StartReload();
    void RPC_StartJumpOver(float jumpTime);
    void RPC_UseConsumable(int consumableId, int slot, int viewId);
    void RPC_SwungThrowable();
    void RPC_Throw();
    void RPC_SwitchWeapon(int slot);
    void RPC_SlippingChanged(bool isSlipping);
    void RPC_ApplyBuff(const NetworkBuffData& buff);
    void RPC_CancelBuff(int buffId);

    BuffFactory* m_buffFactory = nullptr;
    IBattleController* m_battleController = nullptr;

    Handle<IUnitBehaviour> m_unit;  ///< Null until `Init`.
    Handle<NetworkView> m_view;
    Handle<TransformSmoother> m_transformSmoother;
    Handle<ThirdLookAnimatorController> m_soldierAnimator;
    Handle<SoldierMoveController> m_moveController;
    Handle<Broker> m_messageBroker;
    StateHistory m_history;
    std::vector<int> m_unsentShots;
    bool m_isReceiving = false;
};

}  // namespace Orv
