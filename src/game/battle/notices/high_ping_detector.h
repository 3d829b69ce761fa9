#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

struct ServerOptions;

class ILogger;
class IUI;

/// How often the ping is measured in one window, and how many of those times it may be too high.
struct PingTolerance {
    /// Both in seconds.
    static PingTolerance For(float period, float interval);

    int checks = 0;
    int maxFailures = 0;
};

/// Takes the player out of a battle whose connection stays too slow. Each appearance of the player's unit starts one more
/// watch, which goes on by itself until it gives up on the battle or finds the connection lost.
class HighPingDetector final : public Component {
public:
    void Inject(Container& services) override;

private:
    void OnCreated() override;
    Routine Detect();
    void UpdateAlert(bool& isAlertOn, int check, int failures);
    void GiveUp();

    IUI* m_ui = nullptr;
    ILogger* m_logger = nullptr;
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv
