#pragma once

#include "engine/core/enum.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Every setting of the player. The names are part of the stored keys.
ENUM(GameSettingsParameter, None = 0, ClippingPlanes, Effects, Shadows, Textures, MasterVolume, Login, FullScreen, Quality,
     PostProc, Account, AddObj, SyncFrames, JoystickSensX = 101, LeftHanded, SecondShootButton, DoubleTapShot, BackingReverse,
     CameraLock, CameraVerticalControl, AlternativeCamera, AutoAim, SensitivityAutolock, CompactConsumables, AlterMobileControl,
     ControlsSimpleMode, MouseSensitivityX, AutoShooting, MouseSensitivityOnZoom, JoystickSensOnZoom, Acceleration, JoystickMode,
     JoystickSensY, MouseSensitivityY, SmoothingCamera, HipFire, MailAccount = 201, FBAccount, VKAccount = 204, Language, Server,
     Notifications, PlayerID, Social, Markers = 301, MarkerPlayerName, MarkerFlag, MarkerHP, MarkerUnitLevel, MarkerUnitClass,
     MarkerUnitModel, MarkerClanName, MarkerClanRank, MusicVolume = 401, EffectsVolume, SpeechVolume);

/// The tabs of the settings screen; a change is routed by its tab.
ENUM(SettingsTabs, Main, Graphics, Controls, Sound);

/// The kind of control that a line of the settings screen shows.
ENUM(SettingType, Toggle, Slider, Picker, Button, ToggleMulti, ToggleShort, ButtonServer, PickerCycle, Input, ToggleHalf,
     ToggleTriple);

/// The graphics presets. `Manual` follows none.
ENUM(QualitySettingLevel, Manual = -1, Low, Medium, High, Ultra);

/// The labels of a unit's marker. The names are part of the stored keys.
ENUM(UnitMarkerType, Nick = 1, Level, Flag, Class, HP, UnitName, ClanName, ClanRank, Message);

/// The lines of one tab, from the top.
using SettingsLines = OrderedMap<GameSettingsParameter, SettingType>;
using SettingsTable = OrderedMap<SettingsTabs, SettingsLines>;

}  // namespace Orv
