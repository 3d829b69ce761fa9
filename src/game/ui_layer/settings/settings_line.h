#pragma once

#include "game/contracts/ui_layer/game_settings.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// One setting: its title and its control, whose changes it passes on to its panel. It slides in and out to a random side.
class SettingsLine final : public BKController {
public:
    void Describe(Fields& fields) override;

    /// Makes the control; a `ToggleMulti` gets one for each icon.
    void Build(GameSettingsParameter setting, SettingType kind, const std::vector<std::shared_ptr<Sprite>>& icons);
    GameSettingsParameter Type() const { return m_type; }
    SettingType ItemType() const { return m_itemType; }
    KelController& Item() const { return *m_item; }
    /// Moves an object into the part that slides, keeping its place relative to its anchors.
    void TakeIn(SceneObject& object);

    /// For the line's control, whose parent it is. Null for a control that stands elsewhere.
    static SettingsLine* Of(const KelController& control) { return dynamic_cast<SettingsLine*>(control.Parent()); }
    void PickerClick(int pickerValue) const;
    void SliderChanged(float value) const;
    void PickerCycled(int value) const;
    void Input(const std::string& text) const;

private:
    void Init() override;
    void OnViewMouseIn() override { View().Select(); }
    void OnChildMouseIn(const KelViewEventArgs&) override { View().Select(); }
    void OnChildClick(const KelViewEventArgs& e) override;

    KelController& AddControl(SettingType kind);
    float EitherSide() const;

    Handle<RectTransform> m_parentRect;
    /// The settings' own forms of the common button and input.
    std::shared_ptr<Template> m_buttonTemplate;
    std::shared_ptr<Template> m_inputTemplate;
    SettingType m_itemType = SettingType::Button;
    GameSettingsParameter m_type = GameSettingsParameter::None;
    Handle<KelController> m_item;
};

}  // namespace Orv
