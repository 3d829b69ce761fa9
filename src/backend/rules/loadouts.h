#pragma once

#include "backend/rules/catalogue.h"

/// The player's "Presets": which weapons each unit carries, and which attachments are on them.
namespace Backend {

/// The numbers are a preset's "status".
enum class PresetStatus { Disabled = 0, Active = 1, Current = 2 };

/// Rebuilds a unit preset that a client sent from the keys that are known. Refuses one that names anything not owned.
Json CheckedPreset(Call& call, const Json& sent, int presetId);
int NextPresetId(Player& player);
/// Makes this the one current preset of its unit.
void MakeCurrent(Player& player, int presetId);

/// Drops from the presets what the player no longer owns, and fills the gaps: every owned unit has one current preset,
/// with one current weapon of each class.
void TidyPresets(Call& call);

/// The weapons of the unit's current preset.
std::vector<int> CarriedWeapons(const Player& player, int unitId);

/// The units ("Zerez") as the client is sent them: each lists, beside its own items, every kind of ammunition that the
/// weapons it carries hold, once, in an ammunition slot and with no rounds of its own, so that a battle knows the kinds that
/// the soldier fires. The record itself keeps ammunition on the weapons only.
Json UnitsAsSent(const Call& call, const Player& player);

}  // namespace Backend
