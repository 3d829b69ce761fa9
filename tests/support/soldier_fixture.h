#pragma once

#include "engine/scene/template.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/soldiers/i_soldier_move_controller.h"
#include "game/soldiers/unit/soldier_controller.h"
#include "runner/firing_range.h"
#include "support/game_fixture.h"

namespace Testing {

/// The player's soldier alone in a battle, on a bare floor high above the map. It faces along z.
class SoldierTest : public GameTest {
protected:
    void SetUp() override {
        Play("enter battle alone");
        Build(R"({"layer": "Terrain", "components": {"BoxCollider": {"size": [200, 2, 200], "center": [0, -1, 0]}}})", {});
        PlaceOwnSoldier(*this, At({}), 0);
        RunSeconds(3);
        PlayAsASeasonedPlayer();
    }

    /// The rules under test are everybody's: the rookie buffs of a newcomer's first battles would add to them.
    void PlayAsASeasonedPlayer() {
        Orv::IBuffController& buffs = *Me().BuffController();
        for (const int id : Orv::IGameData::Options().beginnerBuffs) {
            if (const auto* buff = buffs.AllActiveBuffs().Find(id)) buffs.RemoveBuff(*buff);
        }
        RunFrames(2);
    }

    /// From the middle of the floor.
    static Engine::Vec3 At(Engine::Vec3 place) { return place + Engine::kUp * 60.0f; }
    static Engine::SceneObject& Build(std::string_view json, Engine::Vec3 place) {
        return Engine::Instantiate(*Engine::Template::Parse(json), {At(place), Engine::Euler(0, 0, 0)});
    }

    Orv::SoldierController& Me() { return OwnSoldier(*this); }
    Engine::Vec3 Place() { return Me().Transform().Position() - At({}); }
    Orv::SoldierMoveState State() { return Me().MoveController()->CurrentState(); }
    static Engine::Broker& BrokerOf(const Orv::IUnitBehaviour& unit) { return unit.UnitContext()->MessageBroker(); }

    /// Collects a unit's signals of one type from now on.
    template <class T>
    static std::shared_ptr<std::vector<T>> Record(const Orv::IUnitBehaviour& unit) {
        const auto heard = std::make_shared<std::vector<T>>();
        BrokerOf(unit).Subscribe<T>(unit, [heard](const T& signal) { heard->push_back(signal); });
        return heard;
    }
};

}  // namespace Testing
