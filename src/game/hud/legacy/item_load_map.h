#pragma once

#include "game/foundation/prelude.h"
#include "game/hud/legacy/item_row.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Orv {
class IUI;
}  // namespace Orv

namespace Orv::UI {

/// The map that a row of the map list offers, as its bag carries it.
struct LoadMapRow {
    int mapId = 0;  ///< Also the row's place in the list.
};

/// A map that the player chose in the list, as `Message::ButtonUI` carries it.
struct MapButtonMessage {
    ButtonType button = ButtonType::Map;
    int mapId = 0;
};

/// A row of the list of maps, whose click chooses its map.
class ItemLoadMap final : public ItemRow {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Move(int index) override;
    /// [map id].
    void Initialize(const Parameters& parameters) override;
    void Click();
    int MapId() const { return m_mapId; }

private:
    Handle<Image> m_icon;
    int m_mapId = -1;
    IUI* m_ui = nullptr;
};

}  // namespace Orv::UI
