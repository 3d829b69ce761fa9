/*
 * Presents one module of the unit with a bar for each level and a button that follows the module's
 * status. Show picks the module and UpdateUI repaints it, rebuilding the bars only when the number
 * of levels differs from the last one and otherwise just recolouring them. Timed updates touch the
 * button alone. The module is null until Show has found one, so the handlers test it before use. A
 * press only sends a request, and the repaint follows when ModuleUpgraded arrives.
 */
#include "game/menus/equipment/wnd_module.h"

#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/inject/container.h"
#include "engine/scene/template.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/messages/buy_module_message.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/profile/vehicle_module.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

constexpr float kBarHeight = 20;  ///< Canvas units.
constexpr int kPeriods = 2;
/// The steps of the button's Open set that fade its price away at the last level.
constexpr int kPriceSteps[] = {3, 4, 5};

}  // namespace

void WndModule::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("maxBarSize", m_maxBarSize);
    fields.Optional("maxBarSpacing", m_maxBarSpacing);
    fields.Optional("colorCurrent", m_colorCurrent);
    fields.Optional("colorNext", m_colorNext);
    fields.Optional("colorDefault", m_colorDefault);
    fields.Required("level", m_level);
    fields.Required("barPrefab", m_barPrefab);
    fields.Required("button", m_button);
    fields.Required("panel", m_panel);
}

void WndModule::Inject(Container& services) {
    BKController::Inject(services);
    m_ui = &services.Get<IUI>();
}

void WndModule::Init() {
    Show(0);
    EnableUpdate();
}

void WndModule::Show(std::size_t index) {
    const auto modules = m_ui->UnitModules();
    // An index out of range leaves the module shown before in place.
    if (index >= modules.size()) return Log::Error("The unit has no module {}", index);
    m_module = modules[index];
    UpdateUI();
}

void WndModule::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    switch (e) {
    case KelEvent::ModuleTypeSelected:
        // Clamped before the cast: -1 becomes 0, whereas casting it directly would wrap to a huge
        // index that Show rejects.
        if (param.Contains<int>()) Show(static_cast<std::size_t>(std::max(0, param.Int())));
        return;
    case KelEvent::ModuleUpgraded:
        if (sound != kNone) m_pages->Event(KelEvent::SoundRequestUI, {sound});
        return UpdateUI();
    default: return;
    }
}

void WndModule::OnChildMouseDown(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Button && m_module)
        m_pages->Event(KelEvent::BuyModule, PackEvent(BuyModuleMessage{.module = m_module->Type()}));
}

void WndModule::UpdateEventHandler(KelUpdateType type) {
    if (!m_module) return;
    // The whole button is read again every five seconds, while the one-second tick refreshes only
    // the time and the fill, and only during an upgrade.
    if (type == KelUpdateType::Sec5) UpdateButton();
    if (type == KelUpdateType::Sec1 && m_module->Status() == Status::InProgress) UpdateProgress();
}

void WndModule::UpdateUI() {
    if (!m_module) return;
    if (m_module->LevelsAmount() != m_lastBarsCount) ReInitBars();
    m_panel->SetWidget("Title", "UI_ModuleName_" + m_module->Name());
    m_panel->SetWidget("Image", m_tools->LoadSprite("Module_" + m_module->Name()));
    ColourBars();
    UpdateButton();
}

void WndModule::ReInitBars() {
    // The old bars have to go first, or the new ones would be laid over them.
    for (const Handle<Image>& bar : std::exchange(m_bars, {})) {
        if (bar) bar->Owner().Destroy();
    }
    const int count = m_lastBarsCount = m_module->LevelsAmount();
    const int width = static_cast<int>(m_panel->Rect().Width());
    // The row is measured in spacings: 4 for each bar, 1 between neighbours and 2 at either end,
    // which makes 5 * count + 3. A width of 280 with 5 levels gives 280 / 28 = 10, so bars of 40
    // start at 20, 70, 120, 170 and 220 and end at 260, leaving 20. The division drops fractions,
    // and a count of 0 still divides by 3.
    m_spacing = std::min(m_maxBarSpacing, width / (5 * count + 3));
    // When either maximum applies, the row becomes shorter and the spare width is left on the
    // right.
    m_barWidth = std::min(m_maxBarSize, 4 * m_spacing);
    for (int i = 0; i < count; ++i) {
        SceneObject& bar = Instantiate(*m_barPrefab, m_level->Owner());
        bar.SetName("Bar_" + std::to_string(i));
        RectTransform& rect = RectTransform::Of(bar);
        rect.SetSize({static_cast<float>(m_barWidth), kBarHeight});
        bar.SetLocalScale(Vec3(1));
        rect.SetAnchoredPosition({static_cast<float>(i * (m_spacing + m_barWidth) + 2 * m_spacing), -kBarHeight});
        if (auto* image = bar.GetComponent<Image>()) m_bars.emplace_back(*image);
    }
}

void WndModule::ColourBars() {
    const int installed = static_cast<int>(m_module->CurrentLevel().Current());
    for (int i = 0; i < std::ssize(m_bars); ++i) {
        if (!m_bars[i]) continue;
        // Levels count from zero, so bar 0 is coloured even at level 0. At level 1 of 4 bars, bars
        // 0 and 1 get the current colour, bar 2 the next one and bar 3 the default.
        m_bars[i]->SetColor(i <= installed ? m_colorCurrent : i == installed + 1 ? m_colorNext : m_colorDefault);
    }
}

void WndModule::UpdateButton() {
    KelView& button = m_button->View();
    KelWidget* icon = button.GetWidget("Icon");
    KelWidget* value = button.GetWidget("Value");
    const CurrencyValue price = m_module->CurrentPrice();
    switch (m_module->Status()) {
    case Status::Unlocked:
        button.Enable();
        button.SetWidget("Text", "UI_Buy");
        // Both widgets are dereferenced for the call, so a button lacking either shows no price.
        if (icon && value) m_tools->ShowPriceInfo(*icon, *value, price);
        break;
    case Status::Installed:
        button.SetWidget("Text", std::string());
        button.SetWidget("Time", std::string());
        button.SetWidget("Icon", m_tools->EmptySprite());
        button.SetWidget("Value", "UI_UpgradedMax");
        button.Disable();
        for (const int step : kPriceSteps) button.SetAnimationValue(KelAnimationEvent::Open, step, Vec4(0));
        break;
    case Status::InProgress:
        button.Enable();
        button.SetWidget("Text", "UI_Delivery");
        // The text joins a localized word and an amount, so it is put together here and set as
        // final instead of being passed as a key.
        if (value) value->SetTextFinal(m_localization->Localize("UI_Quicken") + ' ' + KelTools::CurrencyFormat(price.Amount()));
        button.SetWidget("Icon", m_tools->GetPriceIcon(price.Type()));
        break;
    default: break;
    }
    // Runs after every case, so a status without one still has its time and background refreshed.
    UpdateProgress();
}

void WndModule::UpdateProgress() {
    KelView& button = m_button->View();
    const bool isInstalled = m_module->Status() == Status::Installed;
    const auto seconds = static_cast<int>(m_module->ProgressTime().Current());
    button.SetWidget("Time", isInstalled ? std::string() : KelTools::GetTimeString(seconds, kPeriods, true, true, false, true));
    const bool isRunning = m_module->Status() == Status::InProgress;
    // The background shrinks as the upgrade advances: a Percent() of 0.25 gives 0.75. In any other
    // status it is full.
    button.SetWidget("Background", isRunning ? 1 - m_module->ProgressTime().Percent() : 1.f);
}

}  // namespace Orv
