/*
 * Builds the control for one setting inside a sliding rect and forwards its changes, tagged with
 * the setting, to the panel that owns the line. Clicks on buttons and toggles arrive here as child
 * events, while pickers, sliders and inputs find the line through Of and call its forwarding
 * methods. Build has to run first, since it stores the setting and creates the control.
 */
#include "game/ui_layer/settings/settings_line.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "game/ui_framework/tools/kel_random.h"
#include "game/ui_layer/settings/panel_settings.h"

namespace Orv {
namespace {

constexpr float kToggleSeconds = 0.2f;
constexpr int kFirstIconIndex = 3;

// The line must be a direct child of a PanelSettings: the parent is dereferenced unchecked, and a
// parent of another type makes the cast throw std::bad_cast.
PanelSettings& PanelOf(const SettingsLine& line) {
    return dynamic_cast<PanelSettings&>(*line.Parent());
}

}  // namespace

void SettingsLine::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("parentRect", m_parentRect);
    fields.Required("buttonTemplate", m_buttonTemplate);
    fields.Required("inputTemplate", m_inputTemplate);
}

void SettingsLine::Build(GameSettingsParameter setting, SettingType kind, const std::vector<std::shared_ptr<Sprite>>& icons) {
    m_type = setting;
    m_itemType = kind;
    // The rect starts one full width off to a side, and the opening animation brings it to 0.
    m_parentRect->SetAnchoredPosition({EitherSide(), 0});
    View().SetAnimationValue(KelAnimationEvent::Open, KelAnimation::Type::Move, Vec4(0));
    if (kind != SettingType::ToggleMulti) {
        m_item = AddControl(kind);
        m_item->View().index = View().index;
        return;
    }
    // Indexes count down from left to right in creation order: a line with index 10 and four icons
    // gets toggles 13, 12, 11 and 10. Item() then refers to the last one made, and with no icons
    // it stays unset.
    int index = View().index + kFirstIconIndex;
    for (const auto& icon : icons) {
        m_item = AddControl(kind);
        m_item->View().index = index--;
        m_item->SetWidget("Icon", icon);
        m_item->View().ShowWidget("Icon");
    }
}

KelController& SettingsLine::AddControl(SettingType kind) {
    SceneObject& inner = m_parentRect->Owner();
    switch (kind) {
    case SettingType::Slider: return AddChild(KelItem::Slider, inner);
    case SettingType::Picker: return AddChild(KelItem::Picker, inner);
    case SettingType::PickerCycle: return AddChild(KelItem::PickerCycled, inner);
    case SettingType::Button:
    case SettingType::ButtonServer: return *AddChild(m_buttonTemplate, inner);
    case SettingType::Input: return *AddChild(m_inputTemplate, inner);
    // ToggleMulti lands here too, once for each icon.
    default: return AddChild(KelItem::Toggle, inner);
    }
}

void SettingsLine::TakeIn(SceneObject& object) {
    object.SetParent(&m_parentRect->Owner(), Keep::LocalPose);
}

float SettingsLine::EitherSide() const {
    // Each call draws anew, so a line may leave by the other side than it came from.
    return KelTools::_50x50() ? m_parentRect->Width() : -m_parentRect->Width();
}

void SettingsLine::Init() {
    std::erase(ignoreEvents, KelViewEvent::MouseIn);
    View().SetAnimationValue(KelAnimationEvent::Close, KelAnimation::Type::Move, {EitherSide(), 0, 0, 0});
}

void SettingsLine::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Button) return PanelOf(*this).Button(m_type);
    if (e.Item() != KelItem::Toggle) return;
    // The toggle still holds its old state at this point, so the negation is the state the click
    // leads to: a selected one reports false.
    PanelOf(*this).Toggle(m_type, !e.Sender().IsSelected());
    // The times are set from the first click on; until then the toggle keeps those it came with.
    e.Sender().SetAnimationTime(KelAnimationEvent::Select, kToggleSeconds);
    e.Sender().SetAnimationTime(KelAnimationEvent::Deselect, kToggleSeconds);
}

void SettingsLine::PickerClick(int pickerValue) const {
    PanelOf(*this).PickerClick(m_type, pickerValue);
}

void SettingsLine::SliderChanged(float value) const {
    PanelOf(*this).SliderChanged(m_type, value);
}

void SettingsLine::PickerCycled(int value) const {
    PanelOf(*this).PickerCycled(m_type, value);
}

void SettingsLine::Input(const std::string& text) const {
    PanelOf(*this).Input(m_type, text);
}

}  // namespace Orv
