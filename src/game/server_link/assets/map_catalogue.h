#pragma once

#include <vector>

#include "game/contracts/game_data/i_map_entity.h"
#include "game/server_link/assets/i_scene_manager.h"

namespace Orv {

struct BKMapInfo;

/// The maps that the game ships, narrowed to those that the server enables.
class MapCatalogue {
public:
    MapCatalogue() = default;
    explicit MapCatalogue(MapList shipped) : m_shipped(std::move(shipped)) {}

    /// Takes every hangar, and the other maps that the server's list enables. Until then only `Shipped` holds anything.
    void Narrow(const std::vector<BKMapInfo>& serverMaps);
    bool IsNarrowed() const { return m_isNarrowed; }

    const MapList& Shipped() const { return m_shipped; }
    MapList OfType(MapType type) const;
    /// Null for an id that is not taken.
    std::shared_ptr<IMapEntity> ByID(int id) const;

private:
    MapList m_shipped;
    MapList m_taken;
    bool m_isNarrowed = false;
};

}  // namespace Orv
