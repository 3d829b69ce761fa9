/*
 * Builds the rows of one settings tab and keeps their controls in step with the current options.
 * `OnSetup` must come first, as it brings the options and the tab's elements; `OnViewOpen` then
 * creates the lines once and fills them at each opening. While the panel is active, a
 * `SettingsUpdate` event fills them again. Changes go the other way through `Raise`, which sends
 * them to the page manager as `SettingsChanged`.
 */
#include "game/ui_layer/settings/panel_settings.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/layout_request_event.h"
#include "game/contracts/ui_layer/pick_server_setup.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/settings/control_setups.h"

namespace Orv {
namespace {

constexpr float kMostHeight = 660;  ///< Canvas units.

/// Toggles that stand side by side.
struct SharedRow {
    SettingType kind;
    int columns;
    float columnWidth;  ///< As a share of the panel's.
    float height;       ///< In rows.
};

// Kinds that are not listed take a whole row. The heights of a full group add up to about one row:
// 2 × 0.5, or 3 × 0.34.
constexpr SharedRow kSharedRows[] = {{SettingType::ToggleShort, 2, 0.37f, 0.5f},
                                     {SettingType::ToggleHalf, 2, 0.5f, 0.5f},
                                     {SettingType::ToggleTriple, 3, 0.33f, 0.34f}};

// Finds the row from the line's place in the panel and the number of earlier lines of its kind.
int RowOf(SettingType kind, int position, int othersOfItsKind) {
    switch (kind) {
    case SettingType::ToggleShort: return position / 2;
    // Each pair takes up one row instead of two. After two full rows, halves at positions 2, 3, 4
    // and 5 get 2 - 0, 3 - 1, 4 - 1 and 5 - 2, that is rows 2, 2, 3 and 3.
    case SettingType::ToggleHalf: return position - (othersOfItsKind + 1) / 2;
    // Takes back one for each earlier triple, so neighbours at positions 2, 3 and 4 all land in
    // row 2.
    case SettingType::ToggleTriple: return position - othersOfItsKind;
    default: return position;
    }
}

}  // namespace

void PanelSettings::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("tab", m_tab);
    fields.Optional("toggles", m_toggles);
    fields.Optional("content", m_content);
    fields.Optional("lineHeight", m_lineHeight);
    fields.Optional("lineSpacing", m_lineSpacing);
}

void PanelSettings::OnSetup(const KelParams& param) {
    m_shownOptions = UnpackEvent<SettingsTabSetup>(param).options;
    // A panel without a tab keeps the options but has no elements, and so gets no lines.
    if (!m_tab) return;
    m_elements = m_shownOptions->Elements()[*m_tab];
    Log::Info("elements {} {}", *m_tab, m_elements.size());
}

void PanelSettings::OnViewOpen() {
    if (!m_shownOptions) return;
    EnableEvents();
    // Later openings reuse the lines and only renew their titles and values.
    if (m_tab && m_lines.empty()) BuildLines();
    for (const auto& line : m_lines) line->SetWidget("Title", fmt::format("UI_Opt_{}_{}", *m_tab, line->Type()));
    FillData(true);
}

void PanelSettings::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::SettingsUpdate && Owner().IsActive()) FillData(false);
}

void PanelSettings::BuildLines() {
    OrderedMap<SettingType, int> counts;
    float rows = 0;
    for (const auto& [setting, kind] : m_elements) {
        auto& line = dynamic_cast<SettingsLine&>(AddChild(KelItem::SettingsLine, m_content ? m_content->Owner() : Owner()));
        line.Owner().SetName(EnumName(setting));
        // Set before `Place`, which reads it as the position, and before the line joins `m_lines`,
        // so that the first one gets 0.
        line.View().index = static_cast<int>(m_lines.size());
        line.View().isSelectedOnStart = m_lines.empty();
        line.Build(setting, kind, m_toggles);
        if (!View().IsEnabled()) line.Item().View().Disable();
        // The count is raised after use, so `Place` receives the number of earlier lines of this
        // kind.
        rows += Place(line, counts[kind]++);
        m_lines.emplace_back(line);
    }
    // The panel stops growing at the scaled limit, while the content below keeps its full height
    // and may be the taller of the two.
    Rect().SetSize(kVertical, std::min(KelGUI::ResolutionScale() * kMostHeight, rows * Interval()));
    if (m_content) m_content->SetSize(kVertical, rows * Interval());
}

// Positions the line and returns the share of a row that it adds to the panel's height.
float PanelSettings::Place(const SettingsLine& line, int othersOfItsKind) const {
    RectTransform& rect = line.Rect();
    rect.SetSize(kVertical, m_lineHeight);
    rect.SetAnchoredPosition({0, -Interval() * RowOf(line.ItemType(), line.View().index, othersOfItsKind)});
    const SharedRow* row = std::ranges::find(kSharedRows, line.ItemType(), &SharedRow::kind);
    if (row == std::end(kSharedRows)) return 1;
    // The column is the remainder: the second of two halves gets 1 % 2 = 1 and spans from 0.5 to 1
    // of the width.
    const float left = row->columnWidth * (othersOfItsKind % row->columns);
    rect.SetAnchors({left, rect.AnchorMin().y}, {left + row->columnWidth, rect.AnchorMax().y});
    return row->height;
}

// Copies the current option values into toggles and sliders; lines of other kinds are left as they
// are.
void PanelSettings::FillData(bool) {
    constexpr float kSliderRange = 100;
    for (const auto& line : m_lines) {
        const int value = m_shownOptions->GetParameter(line->Type());
        switch (line->ItemType()) {
        case SettingType::Toggle:
        case SettingType::ToggleShort:
        case SettingType::ToggleHalf: line->Item().View().isSelectedOnStart = value == 1; break;
        case SettingType::Slider:
            // Dividing by a float keeps the fraction: a value of 75 gives 0.75.
            line->Item().Setup(
                SliderSetup{.fraction = value / kSliderRange, .least = m_shownOptions->GetMinValueSlider(line->Type())}
                    .ToParams());
            break;
        default: break;
        }
    }
}

void PanelSettings::FillPicker(const SettingsLine& line, int selected, std::vector<std::string> labels) {
    line.Item().Setup(PickerSetup{.selected = selected, .labels = std::move(labels)}.ToParams());
}

// Server and social buttons open a window or a page and change no setting themselves, so they
// return before `Raise`.
void PanelSettings::Button(GameSettingsParameter type) {
    if (type == GameSettingsParameter::Server)
        return m_pages->Event(KelEvent::LayoutRequest,
                              LayoutEventOf(LayoutRequestEvent{.window = KelWindow::PickServer, .isImmediate = true},
                                            PickServerSetup{.pickRegion = true}));
    if (type == GameSettingsParameter::Social) return m_pages->Layout(BKPage::Social);
    Raise(type);
}

void PanelSettings::Raise(GameSettingsParameter type, const Value& value) const {
    // The tab is taken from the view's index, which therefore has to match the order of
    // `SettingsTabs`.
    const SettingChange change{.tab = static_cast<SettingsTabs>(View().index), .setting = type, .value = value};
    m_pages->Event(KelEvent::SettingsChanged, KelParams(change.ToParameters().Values()));
}

}  // namespace Orv
