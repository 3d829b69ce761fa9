/*
 * Translates between the graphics options and the positions in their pickers, in both directions.
 * FillData turns each stored level into a position counted from the best label, while PickerClick
 * turns the clicked index, counted from the other end, back into the setting's own scale. A change
 * to a label list or an offset must therefore be made on both paths.
 */
#include "game/ui_layer/settings/panel_settings_graphics.h"

#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/ui_layer/pages/bkgue_manager.h"

namespace Orv {
namespace {

using Name = GameSettingsParameter;

constexpr int kUltra = static_cast<int>(QualitySettingLevel::Ultra);

void FillToggle(const SettingsLine& line, bool isOn, bool first) {
    KelView& toggle = line.Item().View();
    toggle.isSelectedOnStart = isOn;
    // On the first fill the start state is enough; a later fill has to switch the toggle itself.
    if (!first) toggle.Perform(isOn ? KelViewEvent::Select : KelViewEvent::Deselect, false, true);
}

}  // namespace

void PanelSettingsGraphics::Init() {
    if (m_pages->IsBattle()) View().Disable();
}

void PanelSettingsGraphics::FillData(bool first) {
    const auto levels = [this](std::initializer_list<std::string> lowest) {
        // The leading "~" disables the option on mobile but keeps its place, so the arithmetic
        // below holds on each platform.
        std::vector<std::string> labels{m_input->IsMobile() ? "~UI_Ultra" : "UI_Ultra", "UI_High", "UI_Medium", "UI_Low"};
        labels.insert(labels.end(), lowest);
        return labels;
    };
    const IOptions& options = *m_shownOptions;
    for (const auto& line : Lines()) {
        switch (line->Type()) {
        case Name::Quality: FillPicker(*line, kUltra - options.VisualGraphicsQuality(), levels({"UI_Manual"})); break;
        case Name::ClippingPlanes: FillPicker(*line, kUltra - options.RenderDistanceQuality(), levels({})); break;
        // Position 0 is a blank, so a texture quality of 0 selects UI_High at position 1.
        case Name::Textures: FillPicker(*line, options.TextureQuality() + 1, {"~", "UI_High", "UI_Medium", "UI_Low"}); break;
        // Here UI_Off is level 0 rather than -1, which puts each level one higher than in Quality;
        // hence the + 1.
        case Name::Effects: FillPicker(*line, kUltra + 1 - options.EffectsQuality(), levels({"UI_Off"})); break;
        case Name::PostProc: FillPicker(*line, kUltra - options.PostProc(), levels({"UI_Off"})); break;
        case Name::Shadows: FillToggle(*line, options.Shadows(), first); break;
        case Name::AddObj: FillToggle(*line, options.AddObj(), first); break;
        case Name::SyncFrames: FillToggle(*line, options.SyncFrames(), first); break;
        default: break;
        }
    }
}

// With five labels a click on the first reports 4, which Quality raises as 3; a click on the last
// reports 0 and is raised as -1.
void PanelSettingsGraphics::PickerClick(Name type, int pickerValue) {
    // A picker counts from 0; these settings count from -1, and the textures from 1.
    if (type == Name::Quality || type == Name::PostProc) --pickerValue;
    // With the blank in front, UI_High reports 2 and is raised as 3, and UI_Low goes from 0 to 1.
    if (type == Name::Textures) ++pickerValue;
    PanelSettings::PickerClick(type, pickerValue);
}

}  // namespace Orv
