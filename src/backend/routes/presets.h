#pragma once

/// Editing loadouts. Every answer carries all presets, which is what makes the client equip its units anew.
namespace Backend {

class Call;

void ListPresets(Call& call);
void AddPreset(Call& call);
void UpdatePreset(Call& call);
void UpdatePresets(Call& call);
void RemovePreset(Call& call);
void SetPresetStatus(Call& call);
void ApplyPreset(Call& call);

}  // namespace Backend
