#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

class IBattleController;
class ITeamManager;
class IUnitBehaviour;
class IUnitClassIndicators;

/// Lets a soldier hear the enemies that join the battle after it: a noise within range marks them as detected for a while. A
/// `Radius` in the player's own soldier's set is a share by which he hears further.
class SoldierSoundListener final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(IBattleController& battleController, IUnitBehaviour& soldier);

private:
    void OnFrame() override;
    void ListenTo(IUnitBehaviour& enemy);
    void OnStep(IUnitBehaviour& enemy);
    void OnNoise(IUnitBehaviour& enemy, double range);

    double m_walkListenDistance = 5;    ///< Metres, like the next three.
    double m_runListenDistance = 10;    ///< Metres.
    double m_shotListenDistance = 20;   ///< Metres.
    double m_reloadListenDistance = 5;  ///< Metres.
    float m_displayTimeByListen = 2;    ///< Seconds.
    double m_reach = 1;                 ///< The share of every distance at which this soldier hears; a signal kit widens it.

    ITeamManager* m_teamManager = nullptr;
    IUnitClassIndicators* m_classIndicators = nullptr;
    IBattleController* m_battleController = nullptr;
    Handle<IUnitBehaviour> m_currentSoldier;
    OrderedMap<int, float> m_heardUntil;  ///< Game time, by player id.
};

}  // namespace Orv
