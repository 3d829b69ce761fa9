#pragma once

#include "game/battle/statistics/award_tables.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

struct ServerOptions;

struct StatisticsCalculatedMessage;

class IMainData;
class IProfile;
class IStatistics;

/// After a battle it opens the hangar and the result window, and runs the profile's checks.
class Awards final : public MonoSenderBase, public IAwards {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnFirstFrame() override;
    void ShowResult(const StatisticsCalculatedMessage& calculated);
    void CalculateResultParams(const StatisticItems& deeds, StatisticsSummary& summary);
    /// Uses up the double experience of each unit that has fought.
    BattleAccount::Values CalculateBasePoints(const StatisticItems& deeds, const AwardTables& tables) const;
    std::optional<int> ClanFee() const;
    void RunChecks(BattleResult result) const;

    std::vector<CurrencyType> m_awardCurrencies;  ///< Those that it can reckon without the server.

    Container* m_services = nullptr;
    IProfile* m_profile = nullptr;
    IStatistics* m_statistics = nullptr;
    IMainData* m_mainData = nullptr;
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv
