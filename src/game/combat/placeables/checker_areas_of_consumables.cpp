/*
 * Keeps a map of laid devices by battle id and, for each player, lists of the devices whose areas
 * hold that player's unit. A repeating timer runs Check, which copies the device map, starts due
 * activations, refreshes the lists, applies the overlap rule and writes the outcome back into the
 * devices' own lists of units. Devices enter through ToObserve and leave when their StatusEmplace
 * signal reports false, which also clears them from the players' lists. Check can also be called
 * directly, outside the timer.
 */
#include "game/combat/placeables/checker_areas_of_consumables.h"

#include "engine/inject/container.h"
#include "game/combat/placeables/placeable_consumable.h"
#include "game/combat/placeables/placeable_consumable_network.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {
namespace {

constexpr float kCheckInterval = 0.25f;  ///< Seconds.

}  // namespace

// Compares by identity, so another unit of the same player replaces the held one and gives true.
bool CheckerAreasOfConsumables::InfluencesOnUnit::UpdateUnit(IUnitBehaviour& unit) {
    if (m_unit.Get() == &unit) return false;
    m_unit = unit;
    return true;
}

// The search keeps a device from being listed twice, as Check calls this again on each pass while
// the unit stays inside. A duplicate would count as an overlap in ToUpdateInfluences.
void CheckerAreasOfConsumables::InfluencesOnUnit::Add(PlaceableConsumable& device) {
    auto& list = m_influences[device.ID()];
    if (std::ranges::find(list, Handle(device)) == list.end()) list.emplace_back(device);
}

void CheckerAreasOfConsumables::InfluencesOnUnit::Remove(const PlaceableConsumable& device) {
    const auto list = m_influences.find(device.ID());
    // Drops handles whose device is gone along with the one asked for. The kind's entry stays in
    // the map even when its list becomes empty.
    if (list != m_influences.end()) std::erase_if(list->second, [&](const auto& held) { return !held || held.Get() == &device; });
}

void CheckerAreasOfConsumables::InfluencesOnUnit::ToUpdateInfluences() {
    for (auto& [id, list] : m_influences) {
        // Dead handles must go before the size test and the dereferences below; otherwise a
        // vanished device would count as an overlap.
        std::erase_if(list, [](const auto& held) { return !held; });
        if (list.size() < 2) continue;
        // The rule is read from the first device and applied to the whole list, since a list holds
        // devices of one catalogue id.
        switch (list.front()->IntersectionPrinciple()) {
        case IntersectionPrinciple::OnlyLast:
        case IntersectionPrinciple::OnlyFirst: {
            const bool last = list.front()->IntersectionPrinciple() == IntersectionPrinciple::OnlyLast;
            PlaceableConsumable* kept = list.front().Get();
            for (const auto& other : list) {
                // With emplace times 5 and 8, OnlyLast keeps 8 and OnlyFirst keeps 5. The
                // comparison is strict, so on equal times the device listed earlier stays.
                const bool isBetter =
                    last ? other->EmplaceTime() > kept->EmplaceTime() : other->EmplaceTime() < kept->EmplaceTime();
                if (isBetter) kept = other.Get();
            }
            list = {Handle(*kept)};
            break;
        }
        // Two or more devices cancel each other here, while a single one never reaches the switch
        // and goes on acting.
        case IntersectionPrinciple::Nobody: list.clear(); break;
        case IntersectionPrinciple::All: break;
        }
    }
}

void CheckerAreasOfConsumables::InfluencesOnUnit::GetInfluencingConsumables(
    std::vector<Handle<PlaceableConsumable>>& into) const {
    // The buffer is emptied first, so Check can reuse m_influencing for one unit after another.
    into.clear();
    for (const auto& [id, list] : m_influences) std::ranges::copy(list, std::back_inserter(into));
}

CheckerAreasOfConsumables::CheckerAreasOfConsumables() {
    m_interval = Every(*this, kCheckInterval, [this] { Check(); });
    Dispatcher::Subscribe(EventId::BattleEnd, *this, [this] { Stop(); });
    Dispatcher::Subscribe(EventId::BeforeClosingTheScene, *this, [this] { Stop(); });
}

void CheckerAreasOfConsumables::Inject(Container& services) {
    // Both services may be missing: without the network no activation is started here, and without
    // the battle controller Check ends before it looks at units.
    m_battleController = services.TryGet<IBattleController>();
    m_network = services.TryGet<PlaceableConsumableNetwork>();
}

// Ends the timer and both subscriptions, whichever of the two events came first.
void CheckerAreasOfConsumables::Stop() {
    m_interval.Stop();
    Dispatcher::Unsubscribe(EventId::BattleEnd, *this);
    Dispatcher::Unsubscribe(EventId::BeforeClosingTheScene, *this);
}

void CheckerAreasOfConsumables::ToObserve(PlaceableConsumable& device) {
    // A device can be laid again after removal, so m_watched remembers who is subscribed already.
    // Without it, each new laying would add another handler for the same signal.
    if (std::ranges::find(m_watched, Handle(device)) == m_watched.end()) {
        m_watched.emplace_back(device);
        device.StatusEmplace.Subscribe(*this,
                                       [this](int battleId, bool emplaced) { OnChangedStatusEmplace(battleId, emplaced); });
    }
    // A battle id maps to one device. The previous holder is taken out of the players' lists
    // before it is overwritten, because afterwards OnChangedStatusEmplace could no longer find it
    // by this id.
    if (const auto known = m_consumables.find(device.BattleID()); known != m_consumables.end() && known->second)
        Forget(*known->second);
    m_consumables[device.BattleID()] = device;
}

bool CheckerAreasOfConsumables::IsObserved(const PlaceableConsumable& device) const {
    const auto known = m_consumables.find(device.BattleID());
    return known != m_consumables.end() && known->second.Get() == &device;
}

void CheckerAreasOfConsumables::Forget(const PlaceableConsumable& device) {
    for (auto& [id, influences] : m_influences) influences.Remove(device);
}

void CheckerAreasOfConsumables::OnChangedStatusEmplace(int battleId, bool emplaced) {
    // Laying is registered by ToObserve, so just the removal signal matters here.
    if (emplaced) return;
    const auto known = m_consumables.find(battleId);
    if (known == m_consumables.end()) return;
    if (known->second) Forget(*known->second);
    m_consumables.erase(known);
}

void CheckerAreasOfConsumables::Check() {
    // Works on a copy because calls into devices may lead to a removal, which erases from
    // m_consumables through OnChangedStatusEmplace and would break a loop over the map. The
    // handles are tested again at each use for the same reason.
    std::vector<Handle<PlaceableConsumable>> snapshot;
    for (const auto& [id, device] : m_consumables) {
        if (device) snapshot.push_back(device);
    }
    // The answer for the first device decides for the whole snapshot.
    if (m_network && !snapshot.empty() && m_network->IsMine(*snapshot.front())) {
        for (const auto& device : snapshot) {
            if (device && IsObserved(*device) && device->NeedActivate()) device->ToActivate(false);
        }
    }
    if (!m_battleController) return;
    for (const auto& device : snapshot) {
        if (device) device->DropLost();
    }
    for (const auto& [playerId, unit] : m_battleController->Units()) {
        if (!unit) continue;
        InfluencesOnUnit& influences = m_influences.try_emplace(playerId, playerId).first->second;
        influences.UpdateUnit(*unit);
        // First pass: records which areas hold the unit. A device that lost to the overlap rule on
        // the last pass is added again here if the unit is still inside, so it takes over once the
        // winner is gone.
        for (const auto& device : snapshot) {
            if (!device || !device->IsTarget(*unit, false)) continue;
            if (device->IsInImpactArea(*unit)) {
                influences.Add(*device);
            } else {
                influences.Remove(*device);
                device->RemoveFromInfluence(unit.Get());
            }
        }
        influences.ToUpdateInfluences();
        influences.GetInfluencingConsumables(m_influencing);
        // Second pass: brings the devices in line with the lists left by the overlap rule. If
        // OnlyLast devices laid at 5 and 8 both cover the unit, the one from 5 releases it and the
        // one from 8 takes it.
        for (const auto& device : snapshot) {
            if (!device) continue;
            if (std::ranges::find(m_influencing, device) == m_influencing.end())
                device->RemoveFromInfluence(unit.Get());
            else
                device->AddUnderInfluence(*unit);
        }
    }
}

// Reads the devices' own lists of units, whereas PrintInfluences reads the players' lists of
// devices, so the two outputs can be compared.
void CheckerAreasOfConsumables::PrintUnitsUnderEffects() const {
    std::string text;
    for (const auto& [id, device] : m_consumables) {
        if (!device) continue;
        text += fmt::format("Consumable: {0}; Influence on units of players: ", id);
        for (const auto& unit : device->UnitsUnderInfluence()) {
            if (unit) text += fmt::format("{0}, ", unit->PlayerID());
        }
        text += "\n";
    }
    Log::Error("{}", text);
}

void CheckerAreasOfConsumables::PrintInfluences() const {
    std::string text;
    for (const auto& [id, influences] : m_influences) {
        text += fmt::format("Unit: {0}; Under Effects: ", id);
        std::vector<Handle<PlaceableConsumable>> devices;
        influences.GetInfluencingConsumables(devices);
        for (const auto& device : devices) text += fmt::format("{0}, ", device->BattleID());
        text += "\n";
    }
    Log::Error("{}", text);
}

void CheckerAreasOfConsumables::PrintObservableConsumables() const {
    std::string text;
    for (const auto& [id, device] : m_consumables) {
        // Prints the map key beside the device's present battle id, which shows whether the two
        // still agree.
        if (device) text += fmt::format("Consumable key: {0}; Consumable id: {1}\n", id, device->BattleID());
    }
    Log::Error("{}", text);
}

}  // namespace Orv
