/*
 * Fills a map's card with its name and picture; a null map is logged and leaves the widgets as
 * they were, though Map() then returns null.
 */
#include "game/ui_layer/widgets/item_map.h"

#include "engine/canvas/sprite.h"
#include "engine/core/log.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {

void ItemMap::OnSetup(const KelParams& param) {
    m_map = UnpackEvent<MapCardSetup>(param).map;
    if (!m_map) return Log::Error("MAP is NULL");
    SetWidget("Text", m_map->Name());
    // The map's own sprite comes first, then its loading screen; with neither, the image is left
    // untouched.
    if (const SharedSprite picture = m_map->Sprite() ? m_map->Sprite() : m_map->LoadingScreen()) {
        EnableWidget("Image");
        SetWidget("Image", picture);
    }
}

}  // namespace Orv
