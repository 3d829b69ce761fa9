#pragma once

#include "game/contracts/vehicles/i_indicator.h"
#include "game/foundation/components/mono_fsm.h"

namespace Orv {

class IGameManager;
class ILogger;
class IPlayerListInfo;
class IUI;
class TeamBaseStateCapturing;
class TeamBaseStateTransition;

/// How things stand with a base. Once one is `Captured`, the capturers' own is `Blocked`.
ENUM(CaptureState, Idle, Capturing, Captured, Blocked);

/// A team's base on the map. It shows one object for each state of its capture.
class TeamBase final : public MonoFSM<CaptureState>, public IBaseIndicator, public virtual ISubscriber {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    std::string Description() const override { return "[TeamBase] " + Owner().Name(); }
    void Reaction(Message message, const Parameters& parameters) override;

    TypeMapIndicator CurrentTypeMapIndicator() const override { return TypeMapIndicator::Base; }
    bool IsHidden() const override { return false; }
    Vec3 Position() const override { return Owner().Position(); }
    bool IsMine() const override;
    int BaseID() const override { return m_team; }
    float BalanceCapturing() const override { return 0; }
    std::string NameBase() const override { return m_team == 0 ? "A" : "B"; }

private:
    /// An object shown in one capture state, with the transitions out of it.
    struct StateObject {
        void Describe(Fields& fields);

        Handle<SceneObject> go;
        OrderedMap<CaptureState, Handle<TeamBaseStateTransition>> transitions;  ///< By the state that is left.
    };

    void OnCreated() override;
    void OnFirstFrame() override;
    bool Enter(CaptureState from, CaptureState to);
    void SwitchState(CaptureState from, CaptureState to);
    void ShowProgress();

    int m_team = 0;
    OrderedMap<CaptureState, StateObject> m_statesObjects;

    IPlayerListInfo* m_playerListInfo = nullptr;
    IUI* m_ui = nullptr;
    IGameManager* m_gameManager = nullptr;
    ILogger* m_logger = nullptr;

    Handle<TeamBaseStateCapturing> m_capturingState;
    float m_progress = 1;      ///< The share that is still held.
    float m_shownCapture = 0;  ///< Follows the share that is lost.
    bool m_isMapIndicatorCreated = false;
};

}  // namespace Orv
