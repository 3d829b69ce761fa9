#pragma once

#include "game/contracts/clans/clan_item.h"
#include "game/contracts/clans/clan_member.h"

namespace Orv {

class IDataContainer;
class IMainData;

/// The leagues of the weekly tournament, best first.
ENUM(ClanLeagueType, None, Brilliant, Gold, Silver, Bronze);

/// A text key.
std::string LeagueName(ClanLeagueType league);

/// A clan as the server last described it.
class Clan final : public virtual Object {
public:
    using Items = std::vector<std::shared_ptr<IUIClanItem>>;

    /// Without the catalogue's services it has no bonuses and no consumables.
    explicit Clan(const Json& document, IDataContainer* dataContainer = nullptr, IMainData* mainData = nullptr);
    /// A document may leave out the clan's identity, prices, members and contributions, which then stay.
    void UpdateData(const Json& document);

    int ID() const { return m_id; }
    const std::string& Name() const { return m_name; }
    const std::string& Slogan() const { return m_slogan; }
    /// The name of its emblem.
    const std::string& Image() const { return m_image; }
    SharedSprite Sprite() const;
    int Place() const { return m_place; }
    int Score() const { return m_score; }
    ClanLeagueType LeagueType() const { return m_league; }
    std::string LeagueName() const { return Orv::LeagueName(m_league); }
    const Clamper& Level() const { return m_level; }
    /// How many members each level holds, and what it costs: the clan settings as this clan first read them.
    const std::vector<int>& SizeValues() const;
    const std::vector<CurrencyValue>& UpgradePrices() const;

    /// The number of members, up to the capacity.
    const Clamper& FreeSlots() const { return m_freeSlots; }
    const std::vector<ClanMember>& Members() const { return m_members; }
    /// The members, highest fee first.
    std::vector<ClanMember> Fees() const;
    /// Null for a stranger; good until the next update.
    const ClanMember* GetMember(int playerID) const;
    const ClanMember* Me(int playerID) const { return GetMember(playerID); }
    bool HasMember(int playerID) const { return GetMember(playerID) != nullptr; }
    /// `None` when nobody has a prize.
    CurrencyType PrizeCurrencyType() const;

    /// Percent.
    int CommonFee() const { return m_commonFee; }
    const std::vector<CurrencyValue>& CoffersAccount() const { return m_coffers; }
    std::optional<CurrencyValue> GetCurrency(CurrencyType type) const;
    const std::vector<MoneyTransfer>& Contributions() const { return m_contributions; }
    const std::vector<MoneyTransfer>& ContributionsLast() const { return m_contributionsLast; }

    /// The clan's advantages hold only while its upkeep is paid.
    bool IsMaintenanceActive() const { return MaintenanceEnds() > 0; }
    bool MaintenancePremium() const { return m_isMaintenancePremium; }
    /// Seconds left; negative once it has run out.
    int MaintenanceEnds() const;
    int UnixTimeMaintenanceEnds() const { return m_maintenanceEnds; }
    int DaysBeforeClanRemoval() const;
    /// When the upkeep would end after one more payment, in Unix seconds.
    int NextPaymentExpiration() const;
    const std::optional<CurrencyValue>& MaintenancePricePerSlot() const { return m_standard.perSlot; }
    const std::optional<CurrencyValue>& MaintenancePricePerSlotGold() const { return m_premium.perSlot; }
    const std::optional<CurrencyValue>& MaintenancePriceTotal() const { return m_standard.total; }
    const std::optional<CurrencyValue>& MaintenancePriceTotalPremium() const { return m_premium.total; }
    bool AllPaymentAvailable() const { return m_standard.isAvailable; }
    bool VIPTransferAvailable() const { return m_premium.isAvailable; }

    const Items& Bonuses() const { return m_buffs; }
    /// Null when none is in force.
    const std::shared_ptr<IUIClanItem>& CurrentBonus() const { return m_enabledBuff; }
    bool ReplaceBonusAvailable() const { return m_isBuffSwitchAvailable || m_isMaintenancePremium; }
    const Items& Consumables() const { return m_consumables; }
    /// The clan's item of a clan consumable, at whose level and premium flag a member's own acts: null while the upkeep is
    /// not paid, for one the clan has not researched, and for one only announced.
    const IUIClanItem* GrantedConsumable(int consumableId) const;

    bool operator==(const Clan& other) const { return m_id == other.m_id; }
    std::string ToString() const;

private:
    /// The terms of standard or of premium upkeep.
    struct Upkeep {
        std::optional<CurrencyValue> perSlot;
        std::optional<CurrencyValue> total;
        bool isAvailable = false;
    };

    void ReadUpkeep(const Json& document, const std::string& keySuffix, Upkeep& upkeep) const;
    void ReadBonuses(const Json& document);
    void ReadConsumables(const Json& entries);

    IDataContainer* m_dataContainer;
    IMainData* m_mainData;
    int m_id = 0;
    std::string m_name;
    std::string m_slogan;
    std::string m_image;
    int m_place = 0;
    int m_score = 0;
    ClanLeagueType m_league = ClanLeagueType::None;
    Clamper m_level;
    Clamper m_freeSlots;
    std::vector<ClanMember> m_members;
    mutable std::vector<int> m_places;                   ///< Filled on the first read while empty.
    mutable std::vector<CurrencyValue> m_upgradePrices;  ///< Filled on the first read while empty.
    int m_commonFee = 0;
    std::vector<CurrencyValue> m_coffers;
    std::vector<MoneyTransfer> m_contributions;
    std::vector<MoneyTransfer> m_contributionsLast;
    int m_maintenanceEnds = 0;  ///< Unix seconds.
    bool m_isMaintenancePremium = false;
    Upkeep m_standard;
    Upkeep m_premium;
    Items m_buffs;
    Items m_consumables;
    std::shared_ptr<IUIClanItem> m_enabledBuff;
    bool m_isBuffSwitchAvailable = false;
};

using IUIClan = Clan;

}  // namespace Orv
