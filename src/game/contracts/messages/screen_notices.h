#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

// The notices of one value that services give the screens, each as the bus message and the UI event of its name carry it.

/// Whether the screens take no input while a request runs: `LockUI`.
struct LockUIMessage {
    bool isLocked = false;
};

/// Whether the battle shows the pointer: `EnableCursor`.
struct EnableCursorMessage {
    bool isEnabled = false;
};

/// Whether the client's version is one that the server still takes without an update: `VersionMatches`.
struct VersionMatchesMessage {
    bool matches = false;
};

/// Whether the player's gun is on a marked enemy: `UnitAimed`.
struct UnitAimedMessage {
    bool isAimed = false;
};

/// Whether the vehicle's cruise control holds its speed: `CruiseControleStateChanged`.
struct CruiseControlStateMessage {
    bool isOn = false;
};

/// The videos that the player may still watch today: `RefreshAdsWatches`.
struct RefreshAdsWatchesMessage {
    int left = 0;
};

/// The unit whose loadout changed: `UnitEquipped`.
struct UnitEquippedMessage {
    int unitId = 0;
};

/// Whether the language is written in an eastern script, which takes its own font: `EastLanguage`.
struct EastLanguageMessage {
    bool isEastern = false;
};

}  // namespace Orv
