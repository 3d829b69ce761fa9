#pragma once

#include "game/contracts/clans/clan.h"

namespace Orv {

/// One league of the weekly tournament.
struct ClansLeague {
    /// A text key.
    std::string Name() const { return LeagueName(leagueType); }

    ClanLeagueType leagueType = ClanLeagueType::None;
    std::vector<CurrencyValue> awards;          ///< For the first place, the second and so on.
    std::vector<std::shared_ptr<Clan>> places;  ///< The standings.
};

/// The leagues of the running tournament and of the last one.
class Clans final : public virtual Object {
public:
    /// Builds the leagues anew, without standings, from the options' "ClanTournamentAwards".
    void SetAwards(const Json& section);
    /// Replaces the standings of the leagues that {"current", "previous"} name.
    void SetLeagueData(const Json& standings);

    const std::vector<ClansLeague>& LeaguesCurrent() const { return m_current; }
    const std::vector<ClansLeague>& LeaguesPrevious() const { return m_previous; }
    /// Null when the list has no league of this type.
    static const ClansLeague* GetClansLeagues(const std::vector<ClansLeague>& leagues, ClanLeagueType type);
    /// Seconds until the tournament ends; negative afterwards.
    int TimeLeft() const;

private:
    std::vector<ClansLeague> m_current;
    std::vector<ClansLeague> m_previous;
};

/// What a member is told after a tournament. A number that the server sends as -1 gets a made-up value.
struct ClanAward {
    ClanAward() = default;
    explicit ClanAward(const Json& notice);

    int league = 0;  ///< A `ClanLeagueType`, like the next.
    int prevLeague = 0;
    int place = 0;
    int investment = 0;
    bool victory = false;
    CurrencyValue award{CurrencyType::None, 0};
    std::string idNotification;
};

using IUIClans = Clans;
using IUIClansLeague = ClansLeague;
using IUIClanAward = ClanAward;

}  // namespace Orv
