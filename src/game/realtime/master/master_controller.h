#pragma once

#include "engine/rooms/stream.h"
#include "game/contracts/realtime/i_master.h"
#include "game/foundation/bus/pun_sender_base.h"

namespace Orv {

class IBattleController;
class IBotDispatcher;
class IInput;
class ILogger;
class IMainData;
class IPlayerListController;
class IUI;

/// The room's own object: its stage, and the clock that closes it and times the battle. It also holds the player's controls
/// until the battle starts.
class MasterController final : public PunSenderBase, public IMaster, public StreamObserver {
public:
    static constexpr auto kTemplate = "System/Static/Master";

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    float Timer() const override { return m_timer; }
    int TimeToClose() const override { return m_timeToCloseRoom - ToInt(m_timer); }
    Orv::Stage Stage() const override { return m_stage; }
    void SetStage(Orv::Stage stage) override;

    void OnWriteStream(ValueList& stream) override { stream.emplace_back(m_timer); }
    void OnReadStream(StreamReader& stream) override { m_timer = stream.Read<float>(); }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void SetStageNet(int stage);
    Routine PublishCloseTime();
    void CloseRoom();
    void EnableControls(bool isOn);
    void OnBecameMaster(bool hasCreatedRoom);
    void ShowRoomProperties() const;

    int m_countPlayersForStart = 2;  ///< So many players close the room at once.
    bool m_debug = false;

    IUI* m_ui = nullptr;
    IInput* m_input = nullptr;
    IMainData* m_mainData = nullptr;
    IBattleController* m_battleController = nullptr;
    IPlayerListController* m_playersListController = nullptr;
    IBotDispatcher* m_bots = nullptr;
    ILogger* m_logger = nullptr;

    Orv::Stage m_stage = Orv::Stage::WaitForResponse;
    float m_timer = 0.01f;       ///< Seconds.
    int m_timeToCloseRoom = 60;  ///< Seconds from the opening.
};

}  // namespace Orv
