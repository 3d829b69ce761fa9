#pragma once

#include "game/ui_layer/options/i_game_settings_applier.h"

namespace Engine {
class KeyValueStore;
}

namespace Orv {

class ISender;

/// Which labels the markers over units show. A change is announced as [`Markers`, type, shown].
class MarkersSettingsApplier final : public IGameSettingsApplier {
public:
    MarkersSettingsApplier();

    /// Nothing for a setting that is no marker's.
    static std::optional<UnitMarkerType> MarkerOf(GameSettingsParameter setting);

    void Init(ISender& options, KeyValueStore& prefs) {
        m_options = &options;
        m_prefs = &prefs;
    }
    void Apply(const SettingChange& change) override;
    void SaveSettings() override;
    void LoadSettings() override;

    bool GetMarker(UnitMarkerType markerType) const { return m_markers.At(markerType); }
    void SetMarker(UnitMarkerType type, bool isShown);
    /// Announces them all.
    void ApplySettings();

private:
    OrderedMap<UnitMarkerType, bool> m_markers;
    ISender* m_options = nullptr;
    KeyValueStore* m_prefs = nullptr;
};

}  // namespace Orv
