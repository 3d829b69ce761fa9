#pragma once

#include "game/bots/map/map_zones.h"
#include "game/bots/roster/bot_tuning.h"

namespace Engine {
struct NavPath;
}  // namespace Engine

namespace Orv {

/// What a battle's soldier bots share: the map's cover, who holds which point, and the configurations of their behaviours.
class IBotAIManager : public virtual Object {
public:
    /// The free point, near the bot, that is safe and that it reaches before any enemy; null when there is none.
    virtual const MapPoint* GetPointToHide(Vec3 myPos, std::span<const Vec3> knownEnemyPositions) const = 0;
    /// Of the points that bots hold; they keep it themselves.
    virtual std::vector<Vec3>& BusyPositions() = 0;
    /// Null for a behaviour without one.
    virtual const BotTypeConfig* FindBehaviour(BotBehaviours behaviour) const = 0;

    /// Safe from any one of the enemies is safe enough.
    static bool CheckPointStillSafe(const MapPoint* mapPoint, std::span<const Vec3> knownEnemyPositions);
    static float CalculateDistanceForPath(const NavPath& path);
};

class IPlayerListController;

/// Searches the zones that the player list holds for the current map.
class BotAIManager final : public IBotAIManager {
public:
    void Inject(Container& services) override;

    void SetMapZones(std::shared_ptr<const MapZones> zones) { m_mapZones = std::move(zones); }

    const MapPoint* GetPointToHide(Vec3 myPos, std::span<const Vec3> knownEnemyPositions) const override;
    std::vector<Vec3>& BusyPositions() override { return m_busyPositions; }
    const BotTypeConfig* FindBehaviour(BotBehaviours behaviour) const override;

private:
    const MapPoint* SearchZone(const MapZones::MapZone& zone, Vec3 myPos, std::span<const Vec3> enemies) const;

    IPlayerListController* m_playerList = nullptr;
    std::shared_ptr<const MapZones> m_mapZones;
    std::vector<Vec3> m_busyPositions;
    std::vector<std::shared_ptr<BotTypeConfig>> m_botsBehaviours;
};

}  // namespace Orv
