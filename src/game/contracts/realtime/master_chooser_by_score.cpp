/*
 * Rates how well a player's device and connection suit the master role, and picks the better of
 * two players or the best of several. Each factor looks one player property up in a score table,
 * and a player's total is the sum over the factors. The factors are those given at construction
 * or, without them, are read from the server's options at each call. The choice from a list runs
 * the pairwise one against the best player so far.
 */
#include "game/contracts/realtime/master_chooser_by_score.h"

#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/realtime/room_keys.h"
#include "game/foundation/json/extract.h"

namespace Orv {
namespace {

std::vector<MasterChooseFactor> BuiltInFactors() {
    using enum MasterChooseFactor::TypeFactor;
    return {
        {PlayerKey::kGraphicsMemory, {{0, 0}, {256, 10}, {512, 20}, {1024, 30}, {2048, 40}}, Range},
        {PlayerKey::kMemory, {{0, 0}, {1024, 10}, {2048, 20}, {4096, 30}, {8192, 40}}, Range},
        {PlayerKey::kPing, {{0, 30}, {100, 20}, {150, 10}, {200, 0}, {320, -200}}, Range},
        {PlayerKey::kDeviceType, {{3, 40}}, SingleValue},
    };
}

std::map<int, int> ReadScores(const Json& entries) {
    std::map<int, int> scores;
    for (const Json& entry : entries.Items()) {
        int value = 0;
        int score = 0;
        // An entry without both numbers is skipped; of two with the same value the first stays, as
        // `emplace` does not overwrite.
        if (Extract(entry, "value", value) && Extract(entry, "score", score)) scores.emplace(value, score);
    }
    return scores;
}

}  // namespace

std::vector<MasterChooseFactor> MasterChooseFactor::FromOptions(const Json& selectionOfMaster) {
    std::vector<MasterChooseFactor> factors;
    for (const Json& entry : selectionOfMaster.Items()) {
        const auto type = ParseEnum<TypeFactor>(entry["type"].AsString());
        if (!type || !entry["factor"].IsString() || !ExtractOrDefault(entry, "isActive", false)) continue;
        factors.emplace_back(entry["factor"].AsString(), ReadScores(entry["valuesScores"]), *type);
    }
    // A list whose entries are all inactive or malformed also ends here with the built-in factors.
    return factors.empty() ? BuiltInFactors() : factors;
}

int MasterChooseFactor::GetScores(int value) const {
    const auto above = m_valuesScores.upper_bound(value);
    // The band is the last key not above the value: memory of 3000 lies between 2048 and 4096 and
    // scores 20. Below the first key there is no band to step back to.
    if (above == m_valuesScores.begin()) return 0;
    const auto [bound, score] = *std::prev(above);
    return m_type == TypeFactor::Range || bound == value ? score : 0;
}

int MasterChooseFactor::GetScores(const RoomPlayer& player) const {
    // Without this check a missing ping would read as 0 and earn the built-in table's best score,
    // 30.
    return player.properties.Contains(m_key) ? GetScores(GetValueFactor(player)) : 0;
}

int MasterChooseFactor::GetValueFactor(const RoomPlayer& player) const {
    return player.properties.ValueOr(m_key, {}).Get<int>();
}

std::vector<MasterChooseFactor> MasterChooserByScore::Factors() const {
    return m_factors ? *m_factors : MasterChooseFactor::FromOptions(IGameData::Options().selectionOfMaster);
}

int MasterChooserByScore::GetScores(const RoomPlayer& player) const {
    int sum = 0;
    for (const auto& factor : Factors()) sum += factor.GetScores(player);
    return sum;
}

OrderedMap<std::string, int> MasterChooserByScore::GetFactorsValue(const RoomPlayer& player) const {
    OrderedMap<std::string, int> values;
    for (const auto& factor : Factors()) values.Set(factor.Key(), factor.GetValueFactor(player));
    return values;
}

MasterBest MasterChooserByScore::Choose(const RoomPlayer* first, const RoomPlayer* second) const {
    if (!first) return second ? MasterBest::Second : MasterBest::Error;
    if (!second) return MasterBest::First;
    const int lead = GetScores(*first) - GetScores(*second);
    return lead > 0 ? MasterBest::First : lead < 0 ? MasterBest::Second : MasterBest::Both;
}

const RoomPlayer& MasterChooserByScore::Choose(std::span<const RoomPlayer> players, const RoomPlayer& currentMaster,
                                               int ignoredActor) const {
    const RoomPlayer* best = &currentMaster;
    for (const RoomPlayer& player : players) {
        // A tie yields `Both` and so keeps the earlier candidate.
        if (player.actor != ignoredActor && Choose(best, &player) == MasterBest::Second) best = &player;
    }
    return *best;
}

}  // namespace Orv
