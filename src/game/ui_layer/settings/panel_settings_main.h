#pragma once

#include "game/ui_layer/settings/panel_settings.h"

namespace Orv {

/// The nickname, the server, the language, the notifications and the account.
class PanelSettingsMain final : public PanelSettings {
public:
    void Input(GameSettingsParameter type, const std::string& text) override;

private:
    void FillData(bool first) override;
    void FillNickname(SettingsLine& line) const;
    void FillServer(SettingsLine& line) const;
    void FillLanguage(SettingsLine& line) const;
};

}  // namespace Orv
