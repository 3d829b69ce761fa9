#pragma once

#include <map>
#include <string>

#include "backend/server/address_limiter.h"
#include "backend/server/allowances.h"
#include "backend/server/player.h"
#include "backend/server/server_settings.h"
#include "backend/server/sign_in_guard.h"
#include "backend/server/summed_standings.h"
#include "engine/core/random.h"
#include "engine/storage/database.h"

namespace Backend {

/// What outlasts a request: the settings, the database, the authored content and the server's own generator.
class World {
public:
    /// Fills in the settings that were left empty. Throws `DatabaseError` when the state folder or its database cannot be
    /// used, and throws when the content cannot be read.
    explicit World(ServerSettings settings);

    const ServerSettings& Settings() const { return m_settings; }
    Database& Db() { return m_database; }
    Random& Dice() { return m_dice; }
    std::int64_t Now() const { return static_cast<std::int64_t>(m_settings.clock()); }
    SignInGuard& SignIns() { return m_signIns; }
    Allowances& Shares() { return m_shares; }
    /// Of the players made for new devices, by the address that asks.
    AddressLimiter& NewPlayers() { return m_newPlayers; }
    SummedStandings& Standings() { return m_standings; }

    /// A file of the content folder, named without ".json". Null when there is none.
    const Json& Content(std::string_view name) const { return m_content[name]; }

private:
    ServerSettings m_settings;
    Database m_database;
    Random m_dice;
    Json m_content;
    SignInGuard m_signIns;
    Allowances m_shares;
    AddressLimiter m_newPlayers;
    SummedStandings m_standings;
};

}  // namespace Backend
