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

}  // namespace Orv
