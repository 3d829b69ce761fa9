/*
 * Keeps a player's loadouts in the profile's "Presets", where each is found by its "presetId" and
 * belongs to the unit in its "unitId". What a client sends passes through CheckedPreset before it
 * is stored. Each change ends in ListPresets, which tidies the list before reporting it; where the
 * form asks for "apply", the preset is made current just before that.
 */
#include "backend/routes/presets.h"

#include <algorithm>

#include "backend/rules/loadouts.h"

namespace Backend {
namespace {

constexpr int kPresetsPerUnit = 5;

Json& StoredPreset(Call& call, int presetId) {
    Json* preset = FindBy(call.Me().profile["Presets"], "presetId", presetId);
    Require(preset != nullptr);
    return *preset;
}

void Overwrite(Call& call, int presetId, const Json& sent) {
    // A preset stays with its unit, so an overwrite cannot lift a unit above the count that
    // AddPreset holds it to.
    Require(StoredPreset(call, presetId)["unitId"] == sent["unitId"]);
    // The right side runs first, so a refusal by CheckedPreset leaves the stored preset as it was.
    StoredPreset(call, presetId) = CheckedPreset(call, sent, presetId);
}

void ApplyIfAsked(Call& call, int presetId) {
    if (call.form.Text("apply", "") == "true") MakeCurrent(call.Me(), presetId);
}

}  // namespace

void ListPresets(Call& call) {
    TidyPresets(call);
    call.Report("Presets");
}

void AddPreset(Call& call) {
    const int presetId = NextPresetId(call.Me());
    const Json preset = CheckedPreset(call, call.form.Document("data"), presetId);
    Json& presets = call.Me().profile["Presets"];
    const auto isOfSameUnit = [&](const Json& other) { return other["unitId"] == preset["unitId"]; };
    // The new preset is not in the list yet: a unit with four gets its fifth, one with five is
    // refused.
    Require(std::ranges::count_if(presets.Items(), isOfSameUnit) < kPresetsPerUnit);
    presets.Push(preset);
    ApplyIfAsked(call, presetId);
    ListPresets(call);
}

void UpdatePreset(Call& call) {
    const int presetId = call.form.Int("presetId");
    Overwrite(call, presetId, call.form.Document("data"));
    ApplyIfAsked(call, presetId);
    ListPresets(call);
}

void UpdatePresets(Call& call) {
    const Json presets = call.form.Document("data");
    for (const Json& preset : presets.Items()) Overwrite(call, preset["presetId"].AsInt(), preset);
    ListPresets(call);
}

void RemovePreset(Call& call) {
    const int presetId = call.form.Int("presetId");
    // The number of erased presets is the condition, so an unknown id is refused.
    Require(
        std::erase_if(call.Me().profile["Presets"].Items(), [&](const Json& preset) { return preset["presetId"] == presetId; }));
    ListPresets(call);
}

void SetPresetStatus(Call& call) {
    const std::string& status = call.form.Text("status");
    if (status == "Current") return ApplyPreset(call);
    Require(status == "Active" || status == "Disabled");
    StoredPreset(call, call.form.Int("presetId"))["status"] =
        static_cast<int>(status == "Active" ? PresetStatus::Active : PresetStatus::Disabled);
    ListPresets(call);
}

void ApplyPreset(Call& call) {
    MakeCurrent(call.Me(), call.form.Int("presetId"));
    ListPresets(call);
}

}  // namespace Backend
