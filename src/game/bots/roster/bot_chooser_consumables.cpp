/*
 * Decides which consumables a bot carries and turns the chosen catalogue ids into work
 * consumables. The common path picks ids for each kind through the subclass's ChooseIds, picks
 * shells separately by weight or by the server's default, and passes both through Stock, with the
 * shells in front. Inject has to run before Choose, since it sets the catalogue and builds the
 * weights. The test chooser stands apart from this path and matches a fixed list of ids against
 * the kinds asked for.
 */
#include "game/bots/roster/bot_chooser_consumables.h"

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/unit.h"
#include "game/foundation/helpers/random_helpers.h"

namespace Orv {
namespace {

constexpr size_t kMostTestConsumables = 7;

std::vector<int> IdsOf(const std::vector<IConsumableEntity*>& entries) {
    std::vector<int> ids;
    for (const IConsumableEntity* entry : entries) {
        if (!entry->IsHidden()) ids.push_back(entry->ID());
    }
    return ids;
}

}  // namespace

// An id that the catalogue doesn't know keeps its weight but gets no slot type, so Sum leaves it
// out.
WeightsOfChoiceConsumables::WeightsOfChoiceConsumables(OrderedMap<int, int> weights, IMainData& mainData)
    : m_weights(std::move(weights)) {
    for (const int id : m_weights.Keys()) {
        if (const IConsumableEntity* entry = mainData.GetConsumableByID(id))
            m_slotTypes[id] = entry->EntityType();
        else
            Log::Error("Bot can't use consumable {}. Consumable not found!", id);
    }
}

int WeightsOfChoiceConsumables::Sum(EntityType type) const {
    int sum = 0;
    for (const auto& [id, slotType] : m_slotTypes) sum += slotType == type ? GetFor(id) : 0;
    return sum;
}

// Each round draws one id by weight and removes it, so the odds are worked out anew among those
// left. With weights 5, 0 and 3 and a count of 3, the zero is removed first and two ids come back.
std::vector<int> WeightsOfChoiceConsumables::Draw(std::vector<int> ids, int count) const {
    std::erase_if(ids, [this](int id) { return GetFor(id) == 0; });
    std::vector<int> drawn;
    while (std::ssize(drawn) < count && !ids.empty()) {
        std::vector<int> weights;
        weights.reserve(ids.size());
        for (const int id : ids) weights.push_back(GetFor(id));
        drawn.push_back(ids[MiscTools::GetRandomIndex(weights)]);
        std::erase(ids, drawn.back());
    }
    return drawn;
}

void BotChooserConsumables::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_mainData);
    // The weights look up each id in the catalogue, so m_mainData must be filled before this.
    m_weights.emplace(m_serverOptions->weightsOfChoiceConsumablesBots, *m_mainData);
}

// Shells are skipped in the loop because they follow their own rule in ChooseShells, which doesn't
// look at the unit.
BotConsumables BotChooserConsumables::Choose(int unitId, const TypeCounts& typeCount) {
    std::vector<int> ids;
    for (const auto& [type, count] : typeCount) {
        if (type != EntityType::Ammunition) std::ranges::copy(ChooseIds(type, count, unitId), std::back_inserter(ids));
    }
    const int* shellCount = typeCount.Find(EntityType::Ammunition);
    BotConsumables chosen = shellCount ? ChooseShells(*shellCount) : BotConsumables();
    std::ranges::move(Stock(ids), std::back_inserter(chosen));
    return chosen;
}

// An entry stays if one of its units has the given id, so an entry that lists no units fits none.
std::vector<IConsumableEntity*> BotChooserConsumables::Candidates(EntityType type, int unitId) const {
    auto entries = m_mainData->GetConsumablesBySlotType(type);
    std::erase_if(entries, [&](const IConsumableEntity* entry) {
        return entry->IsHidden() || std::ranges::find(entry->Units(), unitId, &Unit::id) == entry->Units().end();
    });
    return entries;
}

BotConsumables BotChooserConsumables::ChooseShells(int count) const {
    const std::vector<int> allShells = IdsOf(m_mainData->GetConsumablesBySlotType(EntityType::Ammunition));
    const bool isWeighted = m_weights->Sum(EntityType::Ammunition) > 0;
    // Without any weighted shell the bot gets the single default one, whatever the count.
    auto shells = Stock(isWeighted ? m_weights->Draw(allShells, count) : std::vector{m_serverOptions->shellDefaultIdForBots});
    // The list can be empty here though weights exist, for instance when all the weight lies on
    // hidden shells, which Sum counts and IdsOf removes.
    if (shells.empty()) shells = AnyShell(allShells);
    if (isWeighted) {
        std::string chosen;
        for (const auto& shell : shells) chosen += fmt::format("{} ", shell->ID());
        Log::Error("Выбраны снаряды: {}", chosen);
    }
    return shells;
}

BotConsumables BotChooserConsumables::AnyShell(std::span<const int> allShells) const {
    if (!allShells.empty()) return Stock(allShells.first(1));
    Log::Error("В игре нет ни одного снаряда");
    return {};
}

// Ids that the catalogue doesn't know are skipped, so the stock can be shorter than the list.
BotConsumables BotChooserConsumables::Stock(std::span<const int> ids) const {
    BotConsumables stock;
    for (const int id : ids) {
        if (IConsumableEntity* entry = m_mainData->GetConsumableByID(id)) stock.push_back(entry->GetWorkConsumable());
    }
    return stock;
}

std::vector<int> BotChooserConsumablesByWeights::ChooseIds(EntityType type, int count, int unitId) {
    return m_weights->Draw(IdsOf(Candidates(type, unitId)), count);
}

void BotChooserConsumablesRandom::Inject(Container& services) {
    BotChooserConsumables::Inject(services);
    services.Fill(m_localization);
}

std::vector<int> BotChooserConsumablesRandom::ChooseIds(EntityType type, int count, int unitId) {
    auto entries = Candidates(type, unitId);
    // Entries A B C D rotated by 2 become C D A B: the start is random, but the catalogue's cyclic
    // order stays.
    std::ranges::rotate(entries, entries.begin() + Random::Logic().Range(0, static_cast<int>(entries.size())));
    std::vector<int> ids;
    for (const IConsumableEntity* entry : entries) {
        const int taken = static_cast<int>(ids.size());
        // The number taken so far is also the index of the next slot; -1 ends the walk even when
        // the count isn't reached.
        if (taken == count || m_mainData->GetSlotByType(type, taken) == -1) break;
        // VIP entries and those whose name has no translation are passed over without using up a
        // slot.
        if (!entry->IsVip() && m_localization->TryLocalize(entry->Name())) ids.push_back(entry->ID());
    }
    return ids;
}

BotChooserConsumablesTest::BotChooserConsumablesTest(std::vector<int> ids) : m_ids(std::move(ids)) {
    // Taking the smaller size means the list is cut but never padded: nine ids become seven, three
    // stay three.
    m_ids.resize(std::min(m_ids.size(), kMostTestConsumables));
}

void BotChooserConsumablesTest::Inject(Container& services) {
    services.Fill(m_mainData);
}

// The kinds in typeCount act as a filter and their counts are ignored. The result is grouped by
// kind, and within a kind it follows the list.
BotConsumables BotChooserConsumablesTest::Choose(int, const TypeCounts& typeCount) {
    BotConsumables chosen;
    for (const EntityType type : typeCount.Keys()) {
        for (const int id : m_ids) {
            IConsumableEntity* entry = m_mainData->GetConsumableByID(id);
            if (entry && entry->EntityType() == type) chosen.push_back(entry->GetWorkConsumable());
        }
    }
    return chosen;
}

}  // namespace Orv
