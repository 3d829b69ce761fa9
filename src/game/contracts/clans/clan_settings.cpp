/*
 * Reads the limits of clans and their table of levels from one section of the options, and gives
 * code without a container access to the set in force.
 */
#include "game/contracts/clans/clan_settings.h"

#include "game/contracts/game_data/i_game_data.h"
#include "game/foundation/json/extract.h"

namespace Orv {

ClanSettings::ClanSettings(const Json& section) : createPrice(GetCurrencyValue(section["createPrice"])) {
    Extract(section, "disbandClanInterval", disbandClanInterval);
    Extract(section, "maintenanceInterval", maintenanceInterval);
    Extract(section, "minLevelCreator", minLevelCreator);
    Extract(section, "minLevelRequest", minLevelRequest);
    Extract(section, "minLengthClanName", minLengthClanName);
    Extract(section, "maxLengthClanName", maxLengthClanName);
    Extract(section, "maxLengthClanDescription", maxLengthClanDescription);
    // Entries keep the section's order and carry their own level number, so an index into `places`
    // need not equal the level.
    for (const Json& entry : section["places"].Items()) {
        places.push_back({ExtractOrDefault(entry, "level", 0), ExtractOrDefault(entry, "places", 0),
                          GetCurrencyValue(entry["buyPrice"]), GetCurrencyValue(entry["tollPrice"]),
                          GetCurrencyValue(entry["tollVipPrice"])});
    }
}

// The accessor itself: the server's clan settings, one for the whole game, for plain data that holds no container.
const ClanSettings& ClanSettings::Current() {
    // Static because the function returns a reference, which must stay valid after a call made
    // before the options have settings.
    static const ClanSettings kNone;
    // Looked up on each call, so settings that arrive later replace the zeros for the next caller.
    const auto& settings = IGameData::Options().clanSettings;
    return settings ? *settings : kNone;
}

}  // namespace Orv
