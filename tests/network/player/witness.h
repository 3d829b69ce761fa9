#pragma once

#include <map>
#include <set>

#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/prelude.h"

namespace Orv {
class IBattleController;
class IPlayerListController;
struct ShellHitInfo;
}  // namespace Orv

namespace Testing {

/// Writes a line to the standard output at once.
void Say(std::string_view line);

/// Says what this client sees of a battle, each fact once, and in the end its result.
class Witness final : public virtual Orv::ISubscriber {
public:
    explicit Witness(Engine::Container& battleServices);

    /// Once a frame.
    void Look();
    void Reaction(Orv::Message message, const Orv::Parameters& parameters) override;

private:
    /// A soldier as it was a frame ago.
    struct Sighting {
        Engine::Handle<Orv::IUnitBehaviour> unit;
        Engine::Vec3 position{0};
        float metresWalked = 0;
    };

    void Note(const std::string& fact);
    void NoteDeed(const Orv::IUnitBehaviour& unit, std::string_view deed);
    void NoteHit(const Orv::ShellHitInfo& hit);
    void LookAtRoom();
    void LookAt(Orv::IUnitBehaviour& unit);
    void Listen(Orv::IUnitBehaviour& unit);
    void NoteLoss();
    /// Where each laid device stands, when it acts and when it is gone, by its battle id.
    void LookAtDevices();
    void SayResult(const Orv::Parameters& ending) const;

    Orv::IBattleController& m_battle;
    Orv::IPlayerListController& m_players;
    std::set<std::string> m_facts;
    std::map<int, Sighting> m_sightings;  ///< By player.
    std::map<int, int> m_lives;           ///< By player. The own record forgets them when the battle ends.
    std::optional<bool> m_wasMaster;
    std::optional<float> m_clockAtLoss;  ///< Set once a player has dropped out.
    std::optional<int> m_master;         ///< The room's master actor, once in the battle.
    bool m_hasMasterChanged = false;
    std::pair<int, int> m_score;
    std::set<int> m_devices;  ///< Battle ids of the devices seen laid and not yet gone.
};

}  // namespace Testing
