/*
 * Keeps the maps left after filtering the shipped ones by the server's list, and answers queries
 * from that copy alone, which is empty until `Narrow` has run.
 */
#include "game/server_link/assets/map_catalogue.h"

#include <algorithm>

#include "game/contracts/game_data/server_options.h"

namespace Orv {

void MapCatalogue::Narrow(const std::vector<BKMapInfo>& serverMaps) {
    // Starts from the shipped list again, so a second call can bring back a map that the first
    // removed.
    m_taken = m_shipped;
    std::erase_if(m_taken, [&](const auto& map) {
        const auto enables = [&](const BKMapInfo& entry) { return entry.enabled && entry.id == map->ServerID(); };
        return !map->IsHangar() && std::ranges::none_of(serverMaps, enables);
    });
    m_isNarrowed = true;
}

MapList MapCatalogue::OfType(MapType type) const {
    MapList maps = m_taken;
    std::erase_if(maps, [type](const auto& map) { return map->MapType() != type; });
    return maps;
}

std::shared_ptr<IMapEntity> MapCatalogue::ByID(int id) const {
    // Searched from the back, so of two taken maps with one id the later wins.
    const auto last = std::find_if(m_taken.rbegin(), m_taken.rend(), [id](const auto& map) { return map->ServerID() == id; });
    return last == m_taken.rend() ? nullptr : *last;
}

}  // namespace Orv
