#pragma once

#include "engine/canvas/events/handlers.h"
#include "engine/scene/component.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {

/// Toggles the full screen. It acts on the press, which is the only moment at which a browser allows that.
class WEBGLButton final : public Component, public IPointerHandler {
public:
    void OnPointerDown(const PointerState&) override {
        KelGUI::Event(KelEvent::SettingsChanged,
                      KelParams(SettingChange{.tab = SettingsTabs::Graphics, .setting = GameSettingsParameter::FullScreen}
                                    .ToParameters()
                                    .Values()));
    }
};

}  // namespace Orv
