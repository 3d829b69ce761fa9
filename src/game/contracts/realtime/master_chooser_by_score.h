#pragma once

#include <map>
#include <span>

#include "engine/rooms/room.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// One rule by which a property of a player's device counts towards being master.
class MasterChooseFactor {
public:
    NESTED_ENUM(TypeFactor, Range, SingleValue);

    MasterChooseFactor(std::string key, std::map<int, int> valuesScores, TypeFactor type)
        : m_key(std::move(key)), m_valuesScores(std::move(valuesScores)), m_type(type) {}

    /// The usable factors of the server's list; the built-in ones when it has none.
    static std::vector<MasterChooseFactor> FromOptions(const Json& selectionOfMaster);

    const std::string& Key() const { return m_key; }
    /// In a range table each value is the lower bound of its band.
    int GetScores(int value) const;
    /// These give 0 for a player who lacks the property.
    int GetScores(const RoomPlayer& player) const;
    int GetValueFactor(const RoomPlayer& player) const;

private:
    std::string m_key;
    std::map<int, int> m_valuesScores;
    TypeFactor m_type;
};

/// Which of two players would be the better master.
ENUM(MasterBest, Error, First, Second, Both);

/// Compares players by the factors of the server's options: strong devices with short round trips make good masters.
class MasterChooserByScore final : public virtual Object {
public:
    /// Follows the options as they are loaded.
    MasterChooserByScore() = default;
    explicit MasterChooserByScore(std::vector<MasterChooseFactor> factors) : m_factors(std::move(factors)) {}

    int GetScores(const RoomPlayer& player) const;
    /// Each factor's key with the player's own value.
    OrderedMap<std::string, int> GetFactorsValue(const RoomPlayer& player) const;

    MasterBest Choose(const RoomPlayer* first, const RoomPlayer* second) const;
    /// The current master, unless a player other than `ignoredActor` scores higher: then the first of the best.
    const RoomPlayer& Choose(std::span<const RoomPlayer> players, const RoomPlayer& currentMaster, int ignoredActor) const;

private:
    std::vector<MasterChooseFactor> Factors() const;

    std::optional<std::vector<MasterChooseFactor>> m_factors;
};

}  // namespace Orv
