/*
 * Draws an entity's parameters as a column of reusable rows, and a comparison card that holds such
 * a list for one unit. Lists reach PanelParameters::UpdateUI from a set-up, from the entity events
 * or straight from PanelCompare; it calls DrawRow for each parameter in order, which gets its row
 * from PlaceRow. Rows are matched by position, and surplus ones are removed from the end.
 * PanelCompare keeps the unit given to Set and refreshes its button when that unit is bought.
 */
#include "game/menus/entity_info/panel_parameters.h"

#include "engine/assets/fields.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "game/contracts/economy/i_ui_bank_item.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/messages/preview_message.h"
#include "game/contracts/messages/tank_tree_preview_message.h"
#include "game/contracts/messages/unit_bought_message.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/menus/items/item_bottom.h"
#include "game/ui_framework/animation/kel_animation.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_widget.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

constexpr float kRowPitch = 70;      ///< Reference units between rows.
constexpr float kRowRise = 40;       ///< How far a new row slides up into place.
constexpr float kRowStagger = 0.1f;  ///< Seconds between the rows of the first pass.
constexpr float kParentMargin = 20;
// Added to the current share to give the least length of the gain bar, so that a tiny gain still
// sticks out past the value.
constexpr float kNarrowestGain = 0.04f;
constexpr float kWidthOfACharacter = 12;  ///< Canvas units.
constexpr float kFaintButton = 0.2f;

}  // namespace

void PanelParameters::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("startPos", m_startPos);
    fields.Required("itemsParent", m_itemsParent);
    fields.Optional("button", m_button);
    fields.Optional("buttonClose", m_buttonClose);
    fields.Optional("globalDelay", m_globalDelay);
    fields.Optional("percent", m_percent);
    fields.Optional("floatDigitals", m_floatDigitals);
    fields.Optional("tanksTreeColor", m_tanksTreeColor);
}

void PanelParameters::OnSetup(const KelParams& param) {
    const auto setup = UnpackEvent<PanelParametersSetup>(param);
    // A set-up without parameters changes nothing, not even the parent window, which DrawRow needs
    // to choose the colour of a gain.
    if (!setup.parameters) return;
    m_parentWindow = setup.parent.value_or(KelWindow::WeaponModules);
    UpdateUI(&*setup.parameters);
}

bool PanelParameters::TreeIsOpen() const {
    return m_pages->WindowExists(KelWindow::TanksTree);
}

void PanelParameters::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    switch (e) {
    case KelEvent::BottomItemClicked:
    case KelEvent::EntityBought:
        // While the unit tree is open its host supplies the list, and a pick in the bottom row
        // must not replace it.
        if (!TreeIsOpen() && ui) {
            const std::vector<UIParameter> list = ui->EntityParameters();
            UpdateUI(&list);
        }
        return;
    case KelEvent::Preview:
        return View().PlayAnimation(UnpackEvent<PreviewMessage>(param).isPreviewing ? KelAnimationEvent::Cease
                                                                                    : KelAnimationEvent::Actuate);
    case KelEvent::TankTreePreview: {
        const KelAnimationEvent look =
            UnpackEvent<TankTreePreviewMessage>(param).isPreviewing ? KelAnimationEvent::Cease : KelAnimationEvent::Actuate;
        // The rows are told as well as the panel itself, unlike in the plain preview above.
        for (const auto& row : m_items) row->View().PlayAnimation(look);
        return View().PlayAnimation(look);
    }
    default: return;
    }
}

void PanelParameters::UpdateUI(const std::vector<UIParameter>* list) {
    // A null list leaves the rows as they are and only reports itself, while an empty list goes on
    // and removes them all.
    if (!list) {
        KelDebug::Log(KelDebug::Source::Temp, "LIST IS NULL");
        return SetWidget("Debug", "LIST IS NULL");
    }
    SetWidget("Debug", list->empty() ? "RECEIVED EMPTY LIST" : "");
    std::vector<UIParameter> shown = *list;
    // This setting gets no row. It is taken out before the loop, so that the indices of the others
    // run on without a gap.
    std::erase_if(shown, [](const UIParameter& p) { return p.parameterName == Setting::DefaultDamageAbsorption; });
    for (int i = 0; i < std::ssize(shown); ++i) DrawRow(i, shown[i]);
    while (m_items.size() > shown.size()) {
        if (m_items.back()) m_items.back()->View().Kill();
        m_items.pop_back();
    }
    RectTransform& parent = m_itemsParent->Rect();
    // With the default start of -70, five rows give 5 * 70 + 70 - 20 = 400. The height follows the
    // row count, so it is set after the surplus rows have gone.
    const float height = static_cast<float>(m_items.size()) * kRowPitch - static_cast<float>(m_startPos) - kParentMargin;
    parent.SetSizeDelta({parent.SizeDelta().x, height});
    // From here on, rows come in without the opening delay and stagger.
    m_firstSet = false;
}

std::string PanelParameters::FitName(KelView& row, const std::string& name) const {
    KelWidget* widget = row.GetWidget("Text");
    if (!widget || !widget->TextComp()) return name;
    const auto preferred = static_cast<float>(ToInt(widget->TextComp()->PreferredWidth(name)));
    const float width = widget->Rect().Width();
    if (preferred <= width) return name;
    // Estimates how many characters to cut from the overflow. A text 160 wide in a field of 130 is
    // 30 over, which is 30 / 12 = 2 whole characters; two more make room for the dots, so a name
    // of 15 characters keeps 11.
    const int excess = ToInt(preferred - width) / ToInt(kWidthOfACharacter);
    // The cut is made on whole code points, as cutting the UTF-8 bytes could split a letter.
    const std::u32string characters = ToUtf32(name);
    const auto kept = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, std::ssize(characters) - excess - 2));
    return ToUtf8(characters.substr(0, kept)) + "...";
}

KelView& PanelParameters::PlaceRow(int index) {
    const float y = static_cast<float>(m_startPos) - kRowPitch * static_cast<float>(index);
    // Only the index just past the end makes a row, so indices must come in ascending order
    // without gaps. Row 2 belongs at -70 - 2 * 70 = -210; a new one starts at -250 and its opening
    // animation moves it up.
    if (index == std::ssize(m_items)) {
        KelController& row = m_itemsParent->AddChild(KelItem::Parameter, m_itemsParent->Owner());
        row.View().index = index;
        row.SetPositionSimple({0, y - kRowRise});
        m_items.emplace_back(row);
    }
    KelView& row = m_items[index]->View();
    row.SetAnimationValue(KelAnimationEvent::Open, KelAnimation::Type::Move, Vec4(0, y, 0, 0));
    row.SetAnimationGlobalDelay(KelAnimationEvent::Open, m_firstSet ? m_globalDelay : 0);
    row.SetAnimationIBDDelay(KelAnimationEvent::Open, m_firstSet ? kRowStagger : 0);
    return row;
}

void PanelParameters::DrawRow(int index, const UIParameter& parameter) {
    KelView& row = PlaceRow(index);
    const std::string name = EnumName(parameter.parameterName);
    row.GetWidget("Text")->SetTextFinal(FitName(row, m_localization->Localize("UI_Parameter_" + name)));
    const Clamper& value = parameter.value;
    const float scale = m_percent ? 100.0f : 1.0f;
    const std::string digits = m_floatDigitals == 2 ? "#0.00" : "#0.0";
    row.SetWidget("Value", FormatNumber(value.Current() * scale, digits) + (m_percent ? "%" : ""));
    const float delta = parameter.deltaValue;
    // The size is tested before the percentage scale is applied, so a change of 0.05 has two
    // digits even where it is shown as 5.
    const std::string changeDigits = m_floatDigitals == 2 || delta < 0.1f ? "#0.00" : "#0.0";
    row.SetWidget("Change", delta == 0 ? std::string() : (delta > 0 ? "+" : "") + FormatNumber(delta * scale, changeDigits));
    const Color& gain = m_parentWindow == KelWindow::TanksTree ? m_tanksTreeColor : ui->Colors().positive;
    row.GetWidget("Change")->SetColor(delta < 0 ? ui->Colors().negative : gain);

    const float percent = value.Percent();
    row.SetWidget("Bar", percent);
    const float max = value.Max();
    // Takes the longer of the true new share and the current share plus the margin. At 50 of 200,
    // a gain of 2 gives 0.29 rather than 0.26, and a gain of 20 gives 0.35. A maximum of 0 gives
    // no bar, which avoids the division.
    const float gained =
        delta > 0 && max != 0 ? std::max(value.Current() / max + kNarrowestGain, (value.Current() + delta) / max) : 0;
    row.SetWidget("BarDeltaPositive", gained);
    row.GetWidget("BarDeltaPositive")->SetColor(gain);
    RectTransform& loss = row.GetWidget("BarDeltaNegative")->Rect();
    // The loss bar is made to end at the current value, and its own value is the loss as a share
    // of that value: for 50 with a change of -10 it is 0.2. At a current value of 0 it stays
    // empty.
    if (delta < 0) loss.SetAnchorMax({percent, loss.AnchorMax().y});
    row.SetWidget("BarDeltaNegative", delta < 0 && value.Current() != 0 ? -delta / value.Current() : 0.0f);
    row.SetWidget("Icon", m_tools->LoadSprite("Param_" + name));
    RectTransform& thumb = row.GetWidget("Thumb")->Rect();
    // The thumb is a point on the bar, with both anchors at one place, and the clamp keeps it on
    // the bar when the share leaves 0 to 1.
    const float at = Clamp01(percent);
    thumb.SetAnchorMin({at, thumb.AnchorMin().y});
    thumb.SetAnchorMax({at, thumb.AnchorMax().y});
}

void PanelCompare::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("button", m_button);
    fields.Required("slot", m_slot);
    fields.Required("parameters", m_parameters);
}

void PanelCompare::Set(const KelParams& param) {
    m_unit = UnpackEvent<PanelCompareSetup>(param).unit;
    if (!m_unit) return;
    // The card fills itself from what it shows and where; here it is a unit of the tree, not the current one.
    m_slot->Set(PackEvent(ItemBottomSetup{.item = m_unit, .type = EntityType::Unit, .isCurrent = false}));
    const std::vector<UIParameter> base = m_unit->GetUIParameters(true, false);
    m_parameters->UpdateUI(&base);
    UpdateButton();
}

void PanelCompare::UpdateButton() {
    if (!m_unit) return;
    std::string text = "No_Text";
    CurrencyValue price = m_unit->CurrentPrice();
    switch (m_unit->Status()) {
    case Status::Locked: text = "UI_Locked"; break;
    case Status::Unlocked: text = "UI_Research"; break;
    case Status::Examined: text = "UI_Buy"; break;
    case Status::Bought:
        text = "UI_Sell";
        // An owned unit shows what selling it brings; for the other statuses the current price
        // stands.
        price = m_unit->SellPrice();
        break;
    default: break;
    }
    const float alpha = m_unit->Status() == Status::Locked ? kFaintButton : 1.0f;
    // The opening animation gets the same alpha as the button, so that it does not end by making a
    // locked unit's faint button solid.
    m_button->View().SetAnimationValue(KelAnimationEvent::Open, KelAnimation::Type::Alpha, Vec4(alpha));
    m_button->SetAlpha(alpha);
    m_button->SetWidget("Text", text);
    m_button->SetWidget("Value", m_tools->CurrencyFormat(price.Amount()));
    m_button->SetWidget("Icon", m_tools->LoadSprite("Icon_" + EnumName(price.Type())));
}

void PanelCompare::OnChildMouseDown(const KelViewEventArgs&) {
    // The event carries only the unit's ID and is sent whatever its status.
    if (m_unit) m_pages->Event(KelEvent::BuyUnit, {m_unit->ID()});
}

void PanelCompare::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    const IUIUnit* bought = UnpackEvent<UnitBoughtMessage>(param).unit;
    // Units are matched by ID, so the message may carry another object for the same unit.
    if (e == KelEvent::UnitBought && bought && m_unit && bought->ID() == m_unit->ID()) UpdateButton();
}

}  // namespace Orv
