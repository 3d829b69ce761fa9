/*
 * Folds the state of a battle into one number by feeding units, then players, through a running
 * hash. Each step depends on the one before, so the order of both collections counts as much as
 * their contents, and adding, dropping or moving a field changes the value for every battle.
 */
#include "runner/battle_hash.h"

#include <array>
#include <bit>
#include <type_traits>

#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/player_data.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "runner/playthrough.h"

namespace Testing {
namespace {

using namespace Orv;

/// The 64-bit FNV-1a hash, fed one number at a time.
class Fingerprint {
public:
    template <class T>
        requires std::is_arithmetic_v<T>
    void Add(T value) {
        // Both zeros are one place, and the sign of a zero is not a drift of the simulation.
        if constexpr (std::is_floating_point_v<T>) value = value == 0 ? T(0) : value;
        // The type's width counts too: true feeds one byte, the int 1 feeds four. Floats go in by
        // their exact bits, with no rounding to hide a tiny drift.
        const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
        for (const std::uint8_t byte : bytes) m_state = (m_state ^ byte) * kPrime;
    }
    void Add(Vec3 value) {
        Add(value.x);
        Add(value.y);
        Add(value.z);
    }
    std::uint64_t Value() const { return m_state; }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t m_state = 0xcbf29ce484222325;
};

}  // namespace

std::uint64_t BattleHash(Playthrough& play) {
    using namespace Orv;
    Fingerprint print;
    for (const auto& [id, unit] : play.Get<IBattleController>().Units()) {
        // Added before the null check, so that an entry without a unit still leaves its mark.
        print.Add(id);
        if (!unit) continue;
        print.Add(unit->IsDead());
        print.Add(unit->Transform().Position());
        print.Add(unit->Settings()[Setting::HP].Current());
    }
    for (const SharedPlayer& player : play.Get<IPlayerListInfo>().PlayersData()) {
        print.Add(player->ID());
        print.Add(player->Team());
        for (const auto& [parameter, value] : player->CommonItems()) {
            print.Add(static_cast<int>(parameter));
            print.Add(value);
        }
    }
    return print.Value();
}

}  // namespace Testing
