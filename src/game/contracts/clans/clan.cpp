/*
 * Keeps a clan's state as read from server documents and answers questions about it. `UpdateData`
 * serves both the first document and later ones: some parts survive when their key is missing,
 * others are rebuilt each time. Bonuses and consumables are matched with the game's catalogues,
 * which may be null, and then those lists stay empty. Upkeep dates are compared with the corrected
 * server time, and limits and intervals come from the shared clan settings.
 */
#include "game/contracts/clans/clan.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/contracts/clans/clan_settings.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/foundation/json/extract.h"

namespace Orv {
namespace {

constexpr int kSecondsInDay = 86'400;

int Now() {
    return static_cast<int>(IGameData::CorrectedCurrentTimeStamp());
}

// A missing key leaves the old records alone, so a partial document does not wipe them. A key that
// is present replaces the whole list, and entries that are not objects are skipped.
template <class Record>
void ReplaceIfPresent(const Json& document, std::string_view key, std::vector<Record>& records) {
    const Json* entries = document.Find(key);
    if (!entries) return;
    records.clear();
    for (const Json& entry : entries->Items()) {
        if (entry.IsObject()) records.emplace_back(entry);
    }
}

}  // namespace

// The text is built from the league's number, so renumbering the enum changes which text is found.
std::string LeagueName(ClanLeagueType league) {
    return fmt::format("UI_League_{}", static_cast<int>(league));
}

Clan::Clan(const Json& document, IDataContainer* dataContainer, IMainData* mainData)
    : m_dataContainer(dataContainer), m_mainData(mainData) {
    UpdateData(document);
}

void Clan::UpdateData(const Json& document) {
    Extract(document, "id", m_id);
    Extract(document, "name", m_name);
    Extract(document, "slogan", m_slogan);
    Extract(document, "place", m_place);
    Extract(document, "score", m_score);
    Extract(document, "image", m_image);
    // Gives `Sprite` a name to load even for a clan without an image.
    if (m_image.empty()) m_image = "Empty";
    Extract(document, "commonFee", m_commonFee);
    Extract(document, "maintenancePremium", m_isMaintenancePremium);
    Extract(document, "maintenanceEnds", m_maintenanceEnds);

    // Must come before the upkeep is read, which multiplies by the member limit held here.
    m_freeSlots = {0, ExtractOrDefault(document, "membersCount", 0.0f), ExtractOrDefault(document, "maxMembersCount", 0.0f)};
    // A clan is plain data read from a document; the server's clan settings are one for the whole game.
    m_level = {1, ExtractOrDefault(document, "level", 0.0f), float(ClanSettings::Current().places.size())};
    m_league = ExtractOrDefault(document, "league", ClanLeagueType::None);
    m_coffers = GetCurrencyValues(document["coffersAccount"]);
    ReadUpkeep(document, "", m_standard);
    ReadUpkeep(document, "Premium", m_premium);

    ReplaceIfPresent(document, "members", m_members);
    ReplaceIfPresent(document, "contributions", m_contributions);
    ReplaceIfPresent(document, "contributionsLast", m_contributionsLast);
    ReadBonuses(document);
    ReadConsumables(document["consumables"]);
}

// Reads one of the two upkeep tariffs; the suffix picks its keys, as in
// "maintenancePriceTotalPremium". A price that the document lacks leaves the earlier one standing,
// whereas the availability falls back to false.
void Clan::ReadUpkeep(const Json& document, const std::string& keySuffix, Upkeep& upkeep) const {
    const std::string totalKey = "maintenancePriceTotal" + keySuffix;
    if (const auto price = Price::FromDictionary(document["maintenancePricePerSlot" + keySuffix])) {
        upkeep.perSlot = price->ToCurrencyValue();
    }
    if (const auto price = Price::FromDictionary(document[totalKey])) upkeep.total = price->ToCurrencyValue();
    upkeep.isAvailable = ExtractOrDefault(document, totalKey + "ButtonEnable", false);
    // With no total, or a total of zero, the price is worked out for a full clan: 10 per slot and
    // a limit of 50 members give 500, however many have joined.
    if (upkeep.perSlot && (!upkeep.total || upkeep.total->Amount() == 0))
        upkeep.total = *upkeep.perSlot * Decimal(m_freeSlots.Max());
}

void Clan::ReadBonuses(const Json& document) {
    m_isBuffSwitchAvailable = ExtractOrDefault(document, "isBuffSwitchAllowed", false);
    // Cleared along with the list, or it would go on holding a bonus from the previous document
    // when no entry matches.
    m_enabledBuff = nullptr;
    m_buffs.clear();
    for (const Json& entry : document["buffs"].Items()) {
        if (!m_dataContainer || !entry.IsObject()) continue;
        // A bonus that the catalogue lacks is reported and left out.
        Guarded([&] {
            const BuffData& buff = m_dataContainer->GetBuff(ExtractOrDefault(entry, "buffId", -1));
            m_buffs.push_back(std::make_shared<ClanBuff>(buff, ExtractOrDefault(entry, "level", 0)));
            // The enabled bonus shares its object with the list and is not a copy.
            if (buff.id == ExtractOrDefault(document, "enabledBuff", -1)) m_enabledBuff = m_buffs.back();
        });
    }
}

void Clan::ReadConsumables(const Json& entries) {
    // Runs even when the document has no consumables, so unlike the members they do not outlast
    // such an update.
    m_consumables.clear();
    for (const Json& entry : entries.Items()) {
        if (!m_mainData || !entry.IsObject()) continue;
        // Here the catalogue answers null for an unknown id, and the entry is left out without a
        // report.
        if (IConsumableEntity* consumable = m_mainData->GetConsumableByID(ExtractOrDefault(entry, "consumableId", -1))) {
            m_consumables.push_back(std::make_shared<ClanConsumable>(*consumable, ExtractOrDefault(entry, "level", 0)));
        }
    }
}

SharedSprite Clan::Sprite() const {
    return LoadSprite(m_image);
}

const std::vector<int>& Clan::SizeValues() const {
    // Plain data: the server's clan settings are one for the whole game.
    if (m_places.empty()) {
        for (const Orv::Place& level : ClanSettings::Current().places) m_places.push_back(level.places);
    }
    return m_places;
}

// Prices stand in the order of the settings' places, so an index here matches the same index in
// `SizeValues`.
const std::vector<CurrencyValue>& Clan::UpgradePrices() const {
    if (m_upgradePrices.empty()) {
        for (const Orv::Place& level : ClanSettings::Current().places) m_upgradePrices.push_back(level.buyPrice);
    }
    return m_upgradePrices;
}

std::vector<ClanMember> Clan::Fees() const {
    std::vector<ClanMember> members = m_members;
    // Sorts a copy, highest fee first, so the clan's own order stays as it was. Members with equal
    // fees keep their order.
    std::ranges::stable_sort(members, std::greater(), &ClanMember::fee);
    return members;
}

// The pointer leads into `m_members`, so do not hold it across an update that brings new members.
const ClanMember* Clan::GetMember(int playerID) const {
    const auto member = std::ranges::find(m_members, playerID, &ClanMember::id);
    return member != m_members.end() ? &*member : nullptr;
}

// Takes the currency of the first member with a prize above zero; None means that nobody has one.
CurrencyType Clan::PrizeCurrencyType() const {
    const auto winner = std::ranges::find_if(m_members, [](const ClanMember& member) { return member.prize.Amount() > 0; });
    return winner != m_members.end() ? winner->prize.Type() : CurrencyType::None;
}

// An empty result means that the coffers have no entry of this currency, which differs from an
// entry of zero.
std::optional<CurrencyValue> Clan::GetCurrency(CurrencyType type) const {
    const auto entry = std::ranges::find(m_coffers, type, &CurrencyValue::Type);
    return entry != m_coffers.end() ? std::optional(*entry) : std::nullopt;
}

// Grants nothing while the upkeep is not active or the item is still to come. The clan owns the
// result, and the next update drops it from the list.
const IUIClanItem* Clan::GrantedConsumable(int consumableId) const {
    if (!IsMaintenanceActive()) return nullptr;
    const auto item = std::ranges::find(m_consumables, consumableId, &IUIClanItem::ID);
    return item != m_consumables.end() && !(*item)->ComingSoon() ? item->get() : nullptr;
}

// Seconds left until the upkeep ends; negative once that moment has passed.
int Clan::MaintenanceEnds() const {
    // The server's date may lie anywhere in the range of an int, and so far from now that the difference would not fit.
    const std::int64_t left = std::int64_t{m_maintenanceEnds} - Now();
    return static_cast<int>(std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Adds the grace period to the time left, which is negative after the upkeep has ended. With a
// grace of 7 days and an end 2.5 days ago, 4.5 days remain and the division cuts them to 4.
int Clan::DaysBeforeClanRemoval() const {
    if (IsMaintenanceActive()) return 0;
    // Plain data: the server's clan settings are one for the whole game.
    return (MaintenanceEnds() + ClanSettings::Current().disbandClanInterval * kSecondsInDay) / kSecondsInDay;
}

// Paying early extends the current term, and paying late starts from now. With an interval of 7
// days, an end 2 days ahead moves to 9 days from now, and an end 3 days past moves to 7.
int Clan::NextPaymentExpiration() const {
    // Plain data: the server's clan settings are one for the whole game.
    return std::max(m_maintenanceEnds, Now()) + ClanSettings::Current().maintenanceInterval * kSecondsInDay;
}

std::string Clan::ToString() const {
    return fmt::format("[Clan: Id={}, Name={}, Slogan={}, Image={}, Place={}, Score={}]", m_id, m_name, m_slogan, m_image,
                       m_place, m_score);
}

}  // namespace Orv
