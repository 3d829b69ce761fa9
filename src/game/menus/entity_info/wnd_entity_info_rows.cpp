/*
 * Builds and reuses the rows of an entity's info window: bar rows in m_items and plain bonus rows
 * in m_itemsShared. Rows are filled by rising index from 0, then TrimRows gets the number used, so
 * rows left from a longer list disappear. CreateParameter draws one bar row from figures its
 * caller has worked out, while SetParametersShared and SetParametersSharedModule read the current
 * entity themselves and take rows from SharedRow.
 */
#include "engine/canvas/rect_transform.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/menus/entity_info/wnd_entity_info.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_widget.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/widgets/show_if.h"

namespace Orv {
namespace {

constexpr float kNarrowestStrip = 0.04f;  ///< Of the bar's width.

float Fraction(float value) {
    const float magnitude = std::abs(value);
    return magnitude - std::floor(magnitude);
}

// The band is lopsided: 4.995 counts as whole and 4.005 does not. The sign plays no part, as
// Fraction drops it.
bool NearlyWhole(float value) {
    const float fraction = Fraction(value);
    return fraction < 0.001f || fraction > 0.99f;
}

float SnapToWhole(float value) {
    return NearlyWhole(value) ? Round(value) : value;
}

std::string Fixed(float value) {
    return FormatNumber(value, "F2");
}

std::string General(float value) {
    return Format("{0}", value);
}

// A negative number already brings its own minus, and zero gets no sign.
std::string Signed(float value, const std::string& text) {
    return (value > 0 ? "+" : "") + text;
}

/// First characters of the localized names, by code; ties keep their order.
template <class T, class NameOf>
std::vector<T> ByFirstLetter(std::vector<T> list, NameOf nameOf) {
    const auto key = [&](const T& entry) {
        const std::string name = KelGUI::Localize("UI_Parameter_" + EnumName(nameOf(entry)));
        // The cast keeps bytes above 127 from sorting as negative numbers; an empty name goes
        // first with key 0.
        return name.empty() ? 0 : static_cast<unsigned char>(name.front());
    };
    std::ranges::stable_sort(list, {}, key);
    return list;
}

}  // namespace

float WndEntityInfo::GetSettingCoeff(Setting setting) const {
    const auto entry = std::ranges::find(m_coeffs, setting, &SettingUICoefficient::setting);
    return entry != m_coeffs.end() ? entry->coefficient : 1;
}

// More counts as good unless m_paramMoreIsNegative lists the setting.
bool WndEntityInfo::MoreIsGood(Setting setting) const {
    return std::ranges::count(m_paramMoreIsNegative, setting) == 0;
}

std::vector<Setting> WndEntityInfo::SortParameters(const std::vector<Setting>& parameters) const {
    return ByFirstLetter(parameters, [](Setting s) { return s; });
}

std::vector<UIParameter> WndEntityInfo::SortParameters(const std::vector<UIParameter>& parameters) const {
    return ByFirstLetter(parameters, [](const UIParameter& p) { return p.parameterName; });
}

// `bar` stays in the setting's own unit, while `value` and `delta` are scaled by the coefficient
// for the text. In a comparison the bar holds the compared figure: 80 shown against 60 gives a bar
// at 60, the text 80 and a delta of +20.
void WndEntityInfo::CreateParameter(int index, Setting name, const Clamper& bar, float value, float delta) {
    const float k = GetSettingCoeff(name);
    delta = SnapToWhole(delta * k);
    value = SnapToWhole(value * k);
    // Rows that exist are reused, so the widgets below have to be set again each time, the hidden
    // ones included.
    while (std::ssize(m_items) <= index) {
        KelController& row = m_itemsParent->AddChild(KelItem::ParameterShop, m_itemsParent->Owner());
        row.View().index = static_cast<int>(m_items.size());
        m_items.emplace_back(row);
    }
    KelView& row = m_items[index]->View();
    const float percent = bar.Percent();
    row.SetWidget("Bar", percent);
    row.SetWidget("Text", "UI_Parameter_" + EnumName(name));
    row.SetWidget("Value", NearlyWhole(value) ? General(value) : Fixed(value));

    // A drop of 2 on a setting where less is good gives true != false, hence the positive colour.
    const bool better = (delta < 0) != MoreIsGood(name);
    const Color& shade = better ? ui->Colors().positive : ui->Colors().negative;
    row.EnableWidget("ValueDelta", delta != 0);
    row.EnableWidget("BarDelta", delta != 0);
    if (delta != 0) {
        row.SetWidget("ValueDelta", Signed(delta, Fraction(delta) < 0.001f ? General(delta) : Fixed(delta)));
        row.GetWidget("ValueDelta")->SetColor(shade);
        row.GetWidget("BarDelta")->SetColor(shade);
    }

    RectTransform& tick = row.GetWidget("Riska")->Rect();
    tick.SetAnchorMin({percent, tick.AnchorMin().y});
    tick.SetAnchorMax({percent, tick.AnchorMax().y});

    const float range = bar.Max() - bar.Min();
    // Dividing by k returns delta to the bar's unit: a raw 0.1 with k 100 reads 10 in the text,
    // and over a range of 0.5 it is a share of 0.2.
    const float share = range != 0 ? delta / k / range : 0;
    RectTransform& strip = row.GetWidget("BarDelta")->Rect();
    // The strip starts at the bar's end and runs left for a loss, right for a gain. At percent 0.5
    // a share of -0.1 covers 0.4 to 0.5, while -0.01 is widened to cover 0.46 to 0.5.
    if (share < 0) {
        strip.SetAnchorMin({percent - std::max(-share, kNarrowestStrip), 0});
        strip.SetAnchorMax({percent, 1});
    } else {
        strip.SetAnchorMin({percent, 0});
        strip.SetAnchorMax({percent + std::max(share, kNarrowestStrip), 1});
    }
}

// Expects `index` to be no more than the current size, since a new row is appended and has to land
// at that position.
KelController& WndEntityInfo::SharedRow(int index) {
    if (index < std::ssize(m_itemsShared)) return *m_itemsShared[index];
    KelController& row = m_itemsSharedParent->AddChild(KelItem::ParameterUnit, m_itemsSharedParent->Owner());
    row.View().index = index;
    m_itemsShared.emplace_back(row);
    return row;
}

void WndEntityInfo::TrimRows(List& rows, std::size_t count) {
    while (rows.size() > count) {
        // An empty reference has no view to kill but still leaves the list.
        if (rows.back()) rows.back()->View().Kill();
        rows.pop_back();
    }
}

void WndEntityInfo::SetParametersShared(const std::vector<Setting>& parameters) {
    const IUIEntity* entity = ui->CurrentEntity();
    int n = 0;
    for (const Setting s : parameters) {
        const std::optional<UIParameter> p = entity ? entity->GetParameter(s, true, false) : std::nullopt;
        // Zero bonuses take no row, so n counts the rows filled, not the settings read.
        if (!p || p->value.Current() == 0) continue;
        const float v = p->value.Current();
        KelView& row = SharedRow(n).View();
        row.SetWidget("Text", "UI_Parameter_" + EnumName(p->parameterName));
        row.SetWidget("Value", Signed(v, std::fmod(v, 1.0f) != 0 ? Fixed(v) : General(v)));
        const Color& shade = v < 0 && MoreIsGood(s) ? ui->Colors().negative : ui->Colors().positive;
        row.GetWidget("Value")->SetColor(shade);
        row.GetWidget("Text")->SetColor(shade);
        m_itemsSharedParent->Rect().ForceLayout();
        ++n;
    }
    TrimRows(m_itemsShared, n);
    ShowIf(*m_itemsSharedParent, n > 0);
}

void WndEntityInfo::SetParametersSharedModule(const std::vector<Setting>& parameters) {
    const IUIEntity* entity = ui->CurrentEntity();
    const auto* consumable = dynamic_cast<const IConsumable*>(entity);
    const bool fromBase = consumable && consumable->CalcFromBaseSettings();
    int n = 0;
    for (const Setting s : SortParameters(parameters)) {
        const std::optional<UIParameter> p = entity ? entity->GetParameter(s, true, false) : std::nullopt;
        if (!p || p->value.Current() == 0) continue;
        const float v = p->value.Current();
        std::string text;
        // Whole numbers are printed as they are, before the percent case is tried. A fraction of
        // 0.25 reads "+25%" for damage or a consumable that calculates from base settings, and
        // "+0.25" otherwise.
        if (std::fmod(v, 1.0f) == 0) {
            text = General(v);
        } else if (fromBase || s == Setting::Damage) {
            text = General(v * 100) + "%";
        } else {
            text = Fixed(v);
        }
        KelView& row = SharedRow(n).View();
        row.SetWidget("Text", "UI_Parameter_" + EnumName(p->parameterName));
        row.SetWidget("Value", Signed(v, text));
        const Color& shade = (v < 0) != MoreIsGood(s) ? ui->Colors().positive : ui->Colors().negative;
        row.GetWidget("Value")->SetColor(shade);
        row.GetWidget("Text")->SetColor(shade);
        m_itemsSharedParent->Rect().ForceLayout();
        ++n;
    }
    TrimRows(m_itemsShared, n);
    ShowIf(*m_itemsSharedParent, n > 0);
}

}  // namespace Orv
