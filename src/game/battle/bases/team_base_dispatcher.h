#pragma once

#include <optional>

#include "game/contracts/battle/i_base_dispatcher.h"
#include "game/foundation/bus/pun_sender_base.h"

namespace Engine {
class AudioSource;
class World;
}  // namespace Engine

namespace Orv {

struct ServerOptions;

class BaseChecker;
class IBattleController;
class IGameController;
class ILogger;
class IMainData;
class IPlayerListInfo;
class ISounds;
class IUI;

/// Sums the time that units spend in the enemy's base. Every client counts, so that any can become the master, whose word holds.
class TeamBaseDispatcher final : public PunSenderBase, public IBaseDispatcher {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    float BaseRadius() const override { return m_baseRadius; }
    int CaptureTime() const override { return m_captureTime; }
    bool CaptureDone() const override { return m_isCaptureDone; }
    const std::vector<Handle<IBaseIndicator>>& TeamBases() override;
    void AddCapturer(IUnitBehaviour& unit) override;
    void RemoveCapturer(IUnitBehaviour& unit) override;

private:
    /// How far one base is captured, in seconds.
    struct BaseCapturingInfo {
        float capturing = 0;  ///< Seconds.
        float sended = 0;     ///< What was last handed on.
    };

    void OnFirstFrame() override;
    Routine CapturingRoutine();
    Routine SendingRoutine();
    /// The team that has stayed long enough, if there is one.
    std::optional<int> CalculateCapturing();
    void ClearAmounts();
    void SendToInterface();
    void ReceiveCapturing(int baseId, float amount);
    void ReceiveCaptured(int team, int buffId);
    void SoundAlarm();
    void StopAlarm();

    float m_baseRadius = 20;  ///< Metres.
    int m_alarmSound = -1;

    IGameController* m_gameController = nullptr;
    IBattleController* m_battleController = nullptr;
    IMainData* m_mainData = nullptr;
    IPlayerListInfo* m_playerListInfo = nullptr;
    ISounds* m_sounds = nullptr;
    IUI* m_ui = nullptr;
    ILogger* m_logger = nullptr;
    World* m_world = nullptr;

    int m_captureTime = 100;
    std::optional<std::vector<Handle<IBaseIndicator>>> m_teamBases;
    OrderedMap<int, BaseCapturingInfo> m_capturingInfo;  ///< By base id.
    std::vector<std::shared_ptr<BaseChecker>> m_checkers;
    Handle<AudioSource> m_alarmSource;
    bool m_isCaptureDone = false;
    bool m_isAlarmArmed = false;  ///< The own base was quiet at the last report.
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv
