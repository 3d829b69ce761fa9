#pragma once

#include "game/ui_layer/settings/settings_line.h"

namespace Orv {

class IOptions;

/// What a tab of the settings is set up with.
struct SettingsTabSetup {
    IOptions* options = nullptr;
};

/// One tab of the settings, set up with `IOptions`. It builds its lines when it first opens, and raises each change at once as
/// `SettingsChanged` [tab, setting, value], where the tab is its view's index.
class PanelSettings : public BKController {
public:
    void Describe(Fields& fields) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    const std::vector<Handle<SettingsLine>>& Lines() const { return m_lines; }
    /// From one line to the next.
    float Interval() const { return m_lineHeight + m_lineSpacing; }

    virtual void Button(GameSettingsParameter type);
    virtual void PickerClick(GameSettingsParameter type, int pickerValue) { Raise(type, pickerValue); }
    virtual void SliderChanged(GameSettingsParameter type, float value) { Raise(type, value); }
    virtual void Toggle(GameSettingsParameter type, bool selected) { Raise(type, selected); }
    virtual void Input(GameSettingsParameter type, const std::string& text) { Raise(type, text); }
    virtual void PickerCycled(GameSettingsParameter type, int value) { Raise(type, value); }

protected:
    void OnSetup(const KelParams& param) override;
    void OnViewOpen() override;
    /// Shows the values: `first` when the panel opens, and otherwise after `SettingsUpdate`.
    virtual void FillData(bool first);

    /// `selected` counts from the right, as the labels do.
    static void FillPicker(const SettingsLine& line, int selected, std::vector<std::string> labels);

    IOptions* m_shownOptions = nullptr;

private:
    void Raise(GameSettingsParameter type, const Value& value = {}) const;
    void BuildLines();
    /// Answers how much of a row the line takes.
    float Place(const SettingsLine& line, int othersOfItsKind) const;

    std::optional<SettingsTabs> m_tab;  ///< Without one it has no lines.
    std::vector<std::shared_ptr<Sprite>> m_toggles;
    Handle<RectTransform> m_content;
    float m_lineHeight = 120;  ///< Canvas units.
    float m_lineSpacing = 10;  ///< Canvas units.
    SettingsLines m_elements;
    std::vector<Handle<SettingsLine>> m_lines;
};

}  // namespace Orv
