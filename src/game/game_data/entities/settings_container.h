#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "game/contracts/game_data/settings.h"

namespace Orv {

/// Holds the live attributes of the object that it sits on.
class SettingsContainer final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("settings", m_settings); }

    Settings& GetSettings() { return m_settings; }
    /// Holds a copy from now on.
    void SetSettings(const Settings& settings) { m_settings = settings; }

    /// A missing attribute reads as zero, and what is written to it is lost.
    Clamper& GetSetting(Setting name) { return m_settings[name]; }
    void SetSetting(Setting name, const Clamper& value) { m_settings.Set(name, value); }

private:
    Settings m_settings;
};

}  // namespace Orv
