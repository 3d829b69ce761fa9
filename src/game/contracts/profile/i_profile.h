#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "game/contracts/profile/profile_state.h"
#include "game/foundation/bus/sender.h"

namespace Http {
class Response;
}

namespace Orv {

/// The client's copy of the player's profile, which the server owns.
///
/// Each document and each change set ends in `ServerDataReceived` [ProfileData, Json units, Json co-units, Json presets, (a
/// document only) Json weekly awards, int daily bonus index, bool obtained, int current unit, int faction], `BalanceChanged` when
/// gold or silver differ, and mostly `ProfileUpdated` [int hangar slots].
class IProfile : public virtual ISender, public virtual ISubscriber {
public:
    using SaveCallback = std::function<void(const Http::Response& answer, bool success)>;

    static constexpr int kTutorialIndex = 2;
    static constexpr int kBattleTutorial = 0;  ///< Of the accomplished tutorials.

    /// Posts what the client keeps itself, and loads the profile that comes back. One save travels at a time.
    virtual void SaveToServer(SaveCallback callback = nullptr) = 0;
    /// Takes the "profileChanges" of an answer.
    virtual void ApplyProfileChanges(const Json& changes) = 0;
    /// Repairs upgrade times that lie implausibly far from now.
    virtual void ClampModuleReadyTimes() = 0;
    /// Raised each time a whole profile document from the server has been loaded.
    virtual Engine::Signal<>& Loaded() = 0;

    /// Opens the first start-up screen that is still due, or else the hangar with all that waits there.
    virtual void CheckBloc() = 0;
    /// Goes back from the choice of a side to the name form, where this start came that way; tells whether it did.
    virtual bool ReturnToLogin() = 0;
    virtual void CheckRankUps() = 0;
    virtual void CheckDaily() = 0;
    /// Counts a victory towards the request to rate the game.
    virtual void CheckRate() = 0;

    /// It has received its presets.
    bool Inited() const { return m_state.inited; }
    int ID() const { return m_state.id; }
    void SetID(int id) { m_state.id = id; }
    const std::string& PlayerName() const { return m_state.playerName; }
    /// The first nickname is free.
    CurrencyValue ChangeNickPrice() const;
    bool HasSide() const { return m_state.blocId != ProfileState::kNoBloc; }
    bool NewUser() const { return m_state.newUser && !m_state.skipLogin; }
    virtual bool IsNewbie() const = 0;
    const std::string& PlayerEmail() const { return m_state.playerEmail; }
    bool PlayerEmailConfirmed() const { return m_state.playerEmailConfirmed; }
    const std::string& CountryCode() const { return m_state.countryCode; }
    void SetCountryCode(std::string code) { m_state.countryCode = std::move(code); }
    /// The name of the chosen game server.
    virtual std::string Region() const = 0;
    /// The name of the chosen region as the server list shows it; the server's name while none is chosen.
    virtual std::string RegionTitle() const = 0;
    /// What that server calls this installation; empty until it has said.
    virtual std::string AppGUID() = 0;
    virtual void SetAppGUID(std::string guid) = 0;
    bool IsModerator() const { return m_state.playerPrivilege == PlayerPrivileges::Moderator; }
    void SetPlayerPrivilege(int privilege) { m_state.playerPrivilege = static_cast<PlayerPrivileges>(privilege); }
    bool PlayerLicense() const { return m_state.licenseAccepted; }
    void SetPlayerLicense(bool accepted) { m_state.licenseAccepted = accepted; }
    bool SendConversionAllowed() const { return m_state.sendConversionAllowed && m_state.licenseAccepted; }
    bool IsServerLogsEnabled() const { return m_state.isServerLogsEnabled; }

    Currency& Balance() { return m_state.balance; }
    const Currency& Balance() const { return m_state.balance; }
    /// Announces that `Balance` has been changed.
    void ChangeBalance() { Event(Message::BalanceChanged); }
    const Orv::LevelCalculator& LevelCalculator() const { return m_state.levelCalculator; }
    Orv::LevelCalculator& LevelCalculatorMine() { return m_state.levelCalculatorMine; }
    bool IsMaxLevel() const { return LevelCalculator().Level() >= LevelCalculator().MaxLevel(); }
    int LastLevelUpAward() const { return m_state.lastLevelUp; }
    bool IsVip() const;
    /// Seconds left; negative once it has run out.
    int VIPTime() const;

    int HangarSlots() const { return m_state.hangarSlots; }
    int StartSlots() const { return m_state.startSlots; }
    int MaxSlots() const { return m_state.purchaseableSlots + m_state.startSlots; }
    bool HasMaxSlots() const { return MaxSlots() == HangarSlots(); }
    virtual int EmptySlots() const = 0;
    bool HasFreeHangarSlot() const { return EmptySlots() > 0; }
    /// -1 gold when no slot is left to buy.
    virtual CurrencyValue HangarSlotPrice() const = 0;
    int CurrentVehicle() const { return m_state.currentVehicle; }
    void CountBattleOfCurrentVehicle() {
        if (auto* record = m_state.vehiclesUpgrades.Find(CurrentVehicle())) ++record->battlesCount;
    }
    const OrderedMap<int, VehicleUpgrades>& VehiclesUpgrades() const { return m_state.vehiclesUpgrades; }
    const std::vector<int>& DoubleExpVehicles() const { return m_state.doubleExpVehicles; }
    void SpendDoubleExp(int unitId) { std::erase(m_state.doubleExpVehicles, unitId); }
    /// Replaced whenever the server sends presets: keep no pointer into it.
    Orv::Presets& Presets() { return m_state.presets; }

    int BattleAmount() const { return m_state.battleAmount; }
    void SetBattleAmount(int amount) { m_state.battleAmount = amount; }
    int LaunchesCount() const { return m_state.launchesCount; }
    void SetLaunchesCount(int count) { m_state.launchesCount = count; }
    int DaysInARow() const { return m_state.daysInARow; }
    double LastVisit() const { return m_state.lastVisit; }
    void SetLastVisit(double time) { m_state.lastVisit = time; }
    std::int64_t NextDayTimestamp() const { return m_state.nextDayTimestamp; }
    int DailyBonusIndex() const { return m_state.dailyBonusIndex; }
    bool DailyBonusIsObtained() const { return m_state.dailyBonusIsObtained; }
    bool IsGameRated() const { return m_state.rated; }
    Json& Achievements() { return m_state.achievements; }

    /// The battle and hangar tutorials always count as done, but for a test profile whose battle tutorial is still to be played.
    bool BattleTutorialCompleted() const { return !m_state.battleTutorialPending; }
    /// Records a finished tutorial; the battle's counts as done from then on.
    void AccomplishTutorial(int id);
    bool HangarTutorialCompleted() const { return true; }
    int TutorialIndex() const { return kTutorialIndex; }
    std::vector<int>& AccomplishedTutorials() { return m_state.accomplishedTutorials; }
    const std::array<bool, 5>& ClanTutorialsCompleted() const { return m_state.clanTutorials; }
    bool ClanTutorialCompleted() const;

    /// Null without one. It stays the same object while the player is a member.
    const std::shared_ptr<Orv::Clan>& Clan() const { return m_state.clan; }
    bool IsLeader() const { return m_state.isLeader; }
    void SetIsLeader(bool isLeader) { m_state.isLeader = isLeader; }
    int EndBanTimeForJoinClan() const { return m_state.endBanTimeForJoinClan; }
    std::vector<std::string>& ChatSmileKits() { return m_state.chatSmileKits; }
    const std::string& LastChatMessage() const { return m_state.lastChatMessage; }
    std::vector<SocialAction>& SocialActivity() { return m_state.socialActivity; }
    bool SocialActivated() const { return m_state.socialActivated; }
    bool IsSocialActivated() const { return m_state.isSocialActivated; }
    const OrderedMap<std::string, TamricOffersStatus>& TamricOffers() const { return m_state.tamricOffers; }

    const std::vector<std::shared_ptr<SpecialOffer>>& SpecialOffers() const { return m_state.specialOffers; }
    /// Store products that must not be offered.
    const std::vector<std::string>& DisabledInnaps() const { return m_state.disabledInnaps; }
    const std::vector<std::shared_ptr<PurchasedProduction>>& IndividualProduct() const { return m_state.individualProduct; }
    /// The buffs whose production is still running.
    const std::vector<int>& BuyingBuffs() const { return m_state.buyingBuffs; }
    void SetBuyingBuffs(std::vector<int> buffIds) { m_state.buyingBuffs = std::move(buffIds); }
    const std::vector<std::shared_ptr<Task>>& DailyTasks() const { return m_state.tasks; }
    int FreeReplaces() const { return m_state.freeReplaces; }

protected:
    ProfileState m_state;
};

}  // namespace Orv
