/*
 * Shows one map as a row whose id picks the sprite, sets the place and is sent on when the row is
 * clicked.
 */
#include "game/hud/legacy/item_load_map.h"

#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv::UI {
namespace {

/// The sprite of a map in the list, by its id.
std::string MapSpriteName(int mapId) {
    return fmt::format("Map_{}", mapId);
}

}  // namespace

void ItemLoadMap::Describe(Fields& fields) {
    ItemUI::Describe(fields);
    fields.Required("icon", m_icon);
}

void ItemLoadMap::Inject(Container& services) {
    m_ui = services.TryGet<IUI>();
}

void ItemLoadMap::Initialize(const Parameters& parameters) {
    const int id = Unpack<LoadMapRow>(parameters).mapId;
    // An id without a sprite keeps the icon the row already has.
    if (HasSprite(MapSpriteName(id))) m_icon->SetSprite(LoadSprite(MapSpriteName(id)));
    // The id doubles as the index: id 3 with rows 40 high gives y = -120.
    Move(id);
    m_mapId = id;
    Log::Info("mapId {}", id);
}

void ItemLoadMap::Move(int index) {
    PlaceAt({0, -Height() * static_cast<float>(index)});
}

void ItemLoadMap::Click() {
    Log::Info("{} click on {}", Owner().Name(), m_mapId);
    // Until Initialize has run, the id sent here is -1.
    if (m_ui) m_ui->Reaction(Message::ButtonUI, Pack(MapButtonMessage{.mapId = m_mapId}));
}

}  // namespace Orv::UI
