#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class KeyValueStore;
}

namespace Orv {

/// The elements of the HUD that the player can rearrange. The names are part of the stored keys.
ENUM(UIDragItemType, None, BtnFire, BtnCrouch, BtnJump, BtnZoom, BtnReload, BtnMelee, BarHP, BarAP, PanelEquipment, PanelWeapons,
     Joystick, Minimap, BtnSettings, BtnChat, TeamScore, EventLog, Teams, Controls, Tasks, BtnFireAdditional, BtnGrenade,
     BtnGrenadeAdditional, BtnGrenadeToggle);

/// The stored layout of one element.
struct DragItemSettings {
    Vec2 position{0};  ///< Canvas units; from the anchor.
    Vec2 anchor{0};    ///< Fractions of the parent.
    Vec2 size{0};      ///< Canvas units; or the scale. Zero keeps the template's.
    float alpha = 0;   ///< 0 to 1.
    bool hide = false;

    static std::string Key(UIDragItemType type) { return "Customized_" + EnumName(type); }
    /// Nothing when there is no record, or what is stored is none. A missing member reads as zero.
    static std::optional<DragItemSettings> Load(const KeyValueStore& store, UIDragItemType type);
    void Save(KeyValueStore& store, UIDragItemType type) const;
};

}  // namespace Orv
