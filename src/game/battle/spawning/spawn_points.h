#pragma once

#include <map>

#include "game/contracts/battle/i_spawn_points.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Engine {
class Physics;
}

namespace Orv {

class IBattleController;
class IPlayerListController;
class IProfile;
class ITeamManager;

/// The spawn points of a map: the children of its children "0" and "1". An object whose name ends in "_T" serves team battles
/// and one that ends in "_D" the others.
class SpawnPoints final : public MonoSenderBase, public ISpawnPoints {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    bool FitsGameMode() const;

    const std::vector<std::vector<Handle<SceneObject>>>& Points() override { return m_points; }
    int GetRandomIndex(int teamId, int playerId, bool reserve) override;
    SceneObject& GetRandomPoint(int teamId, int playerId) override;
    SceneObject& GetPoint(int teamId, int playerId, int index) override;
    Vec3 GetCorrectPosition(SceneObject& unit, const SceneObject* target) const override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void CollectPoints();
    /// Team 1 for a negative number; throws when the team has no points.
    int UsableTeam(int teamId) const;
    bool IsFree(int teamId, int index) const;
    /// Follows the master's choice.
    void MirrorReservation(int teamId, int playerId, int index);
    void CheckPointsOnBlock(const Vec3& position);

    IProfile* m_profile = nullptr;
    ITeamManager* m_teamManager = nullptr;
    IBattleController* m_battleController = nullptr;
    Physics* m_physics = nullptr;

    std::vector<std::vector<Handle<SceneObject>>> m_points;
    std::map<std::pair<int, int>, int> m_reservedPoints;  ///< Indices by team and player id.
    bool m_didSpawnForTutorial = false;
};

}  // namespace Orv
