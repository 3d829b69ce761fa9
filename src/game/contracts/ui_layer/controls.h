#pragma once

#include "engine/core/enum.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// The buttons of the game. Each is the input action of the same name.
ENUM(ButtonKey, None = -1, Fire1, Fire2, Jump, Sit, Use, SwitchCamera, Tab, Cancel, Grenade, Chat, Settings, Zoom, Cursor,
     SkipTutor, Esc, UIAction, Space, Left, Right, Up, Down, Slot_1, Slot_2, Slot_3, Slot_4, Slot_5, MiniMap, Support, UIFocus,
     SocialLogin, OKLogin, VKLogin, MMLogin, Spectator, CameraAlign, CruiseControl, BattleChat, SocialJoin, OptionsAccept,
     SocialAward, Reload, Sprint, Punch, WeaponIdleAction, MainWeapon, SecondaryWeapon, GrenadeTactics, Slot_0, SwitchAmmo,
     MeleeWeapon, FireOnMouse);

/// The moments of a button; `Press` is repeated every frame while it is held.
ENUM(ButtonMode, Down, Press, Up);

/// The axes of the game. Each is the input action of the same name.
ENUM(Axis, None = -1, Horizontal, Vertical, Mouse_X, Mouse_Y, Mouse_Scroll);

}  // namespace Orv
