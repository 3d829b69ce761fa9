#pragma once

#include <deque>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "game/battle/notices/streak_counter.h"

namespace Orv {

class IPlayerListController;
class IUI;

/// The notices of all notable kills.
class Killstreaks final : public Asset {
public:
    void Describe(Fields& fields) override;

    OrderedMap<KillstreaksNames, Killstreak> notices;
};

/// Sits on the local player's soldier and shows its notable kills, one at a time.
class KillstreaksSystem final : public Component {
public:
    void Inject(Container& services) override;

private:
    void OnCreated() override;
    void OnUnitKilled(const ShellHitInfo& kill);
    Routine ShowKillstreaksAsync();

    IUI* m_ui = nullptr;
    IPlayerListController* m_playerListController = nullptr;

    Killstreaks* m_killstreaks = nullptr;
    StreakCounter m_counter;
    std::deque<Killstreak> m_streaksSchedule;
};

}  // namespace Orv
