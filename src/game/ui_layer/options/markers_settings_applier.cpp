/*
 * Keeps one shown flag per marker type and announces it whenever SetMarker runs. Apply turns a
 * setting into a marker through kSettings, and LoadSettings fills the flags from the store and
 * then sends them all out. Init must come before both.
 */
#include "game/ui_layer/options/markers_settings_applier.h"

#include "engine/storage/key_value_store.h"
#include "game/foundation/bus/sender.h"

namespace Orv {
namespace {

using Name = GameSettingsParameter;
using Marker = UnitMarkerType;

constexpr Marker kMarkers[] = {Marker::Nick, Marker::Message,  Marker::Level,    Marker::Class,   Marker::Flag,
                               Marker::HP,   Marker::UnitName, Marker::ClanName, Marker::ClanRank};

// Message has no row here, so no setting switches it and LoadSettings does not read it. It keeps
// the constructor's false unless SetMarker is called for it.
constexpr std::pair<Name, Marker> kSettings[] = {
    {Name::MarkerPlayerName, Marker::Nick},   {Name::MarkerFlag, Marker::Flag},         {Name::MarkerHP, Marker::HP},
    {Name::MarkerUnitLevel, Marker::Level},   {Name::MarkerUnitClass, Marker::Class},   {Name::MarkerUnitModel, Marker::UnitName},
    {Name::MarkerClanName, Marker::ClanName}, {Name::MarkerClanRank, Marker::ClanRank},
};

// The formatted marker is part of the key, so renaming one would lose the stored choice.
std::string GetKey(Marker marker) {
    return fmt::format("MarkersSettings_{}", marker);
}

}  // namespace

MarkersSettingsApplier::MarkersSettingsApplier() {
    // Gives each listed marker an entry, as GetMarker looks one up without a fallback.
    for (const Marker marker : kMarkers) m_markers[marker] = marker != Marker::Message;
}

std::optional<Marker> MarkersSettingsApplier::MarkerOf(Name setting) {
    const auto* row = std::ranges::find(kSettings, setting, &std::pair<Name, Marker>::first);
    return row != std::end(kSettings) ? std::optional(row->second) : std::nullopt;
}

void MarkersSettingsApplier::Apply(const SettingChange& change) {
    if (const auto marker = MarkerOf(change.setting)) SetMarker(*marker, change.IsOn());
}

void MarkersSettingsApplier::SetMarker(Marker type, bool isShown) {
    m_markers[type] = isShown;
    m_options->Event(Message::SettingsChanged,
                     SettingAnnouncement{.setting = Name::Markers, .value = type, .isShown = isShown}.ToParameters());
}

void MarkersSettingsApplier::ApplySettings() {
    // SetMarker writes the same flag back and is called here for its announcement.
    for (const Marker marker : kMarkers) SetMarker(marker, GetMarker(marker));
}

void MarkersSettingsApplier::LoadSettings() {
    for (const auto& [setting, marker] : kSettings) m_markers[marker] = m_prefs->GetInt(GetKey(marker), 1) == 1;
    ApplySettings();
}

void MarkersSettingsApplier::SaveSettings() {
    for (const auto& [marker, isShown] : m_markers) m_prefs->SetInt(GetKey(marker), isShown);
    m_prefs->Save();
}

}  // namespace Orv
