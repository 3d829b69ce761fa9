/*
 * Implements four hangar widgets that share no state: a statistics card, a unit card, a currency
 * icon and a set of menu buttons. Their template handles are optional fields, so the methods test
 * a handle before using it. The unit card needs Init first: it stores the unit and fills in what
 * stays fixed, then calls Refresh for what depends on status. Refresh can be called again whenever
 * the status or price changes.
 */
#include "game/hangar/widgets/small_widgets.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "game/contracts/profile/i_unit.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {

void PanelStat::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("panelC", m_panelC);
    fields.Optional("panelTop", m_panelTop);
    fields.Optional("bar", m_bar);
}

void PanelStat::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Rating && e.Item() != KelItem::Toggle) return;
    // A panel set up without a card has no rank to show.
    if (!m_content) return;
    BKGUEManager::Layout(BKPage::Ranks, {m_content->Chevron()});
}

void PanelStat::OnViewClose() {
    BKController::OnViewClose();
    // The bar has a view of its own, so it is closed here along with the card.
    if (m_bar) m_bar->View().Close();
}

void ItemTankInTree::Describe(Fields& fields) {
    fields.Optional("vehicleName", m_vehicleName);
    fields.Optional("vehicleCost", m_vehicleCost);
    fields.Optional("vehicleLevel", m_vehicleLevel);
    fields.Optional("comingSoon", m_comingSoon);
    fields.Optional("portrait", m_portrait);
    fields.Optional("costType", m_costType);
    fields.Optional("classType", m_classType);
    fields.Optional("selectedBorder", m_selectedBorder);
    fields.Optional("back", m_back);
    fields.Optional("lockedColor", m_lockedColor);
    fields.Optional("unlockedColor", m_unlockedColor);
}

// Keeps only the address of the unit, so the unit must outlive this card or be replaced by another
// call to Init.
void ItemTankInTree::Init(const IUIUnit& unit) {
    m_canvasGroup = Owner().GetComponent<CanvasGroup>();
    m_vehicle = &unit;
    if (m_vehicleName) m_vehicleName->SetContent(unit.Name());
    if (m_vehicleLevel) m_vehicleLevel->SetContent(std::to_string(unit.LevelRequirement()));
    if (m_portrait) {
        const SharedSprite sprite = unit.Sprite();
        if (sprite) m_portrait->SetSprite(sprite);
        // Without a sprite the portrait is hidden, so a card given another unit does not go on
        // showing the previous picture.
        m_portrait->Owner().SetActive(sprite != nullptr);
    }
    if (m_classType) {
        const UnitClass kind = unit.UnitClass();
        // Any class but Heavy and Medium falls to Light, so a new class would show the light icon
        // until it is added here.
        const char* name = kind == UnitClass::Heavy ? "Heavy" : kind == UnitClass::Medium ? "Medium" : "Light";
        if (auto sprite = BKGUETools::LoadResourceSprite(std::string("UI/Battle/Textures/TankClass/") + name))
            m_classType->SetSprite(sprite);
    }
    Refresh();
    if (unit.IsUnderdone() && m_comingSoon) m_comingSoon->Owner().SetActive(true);
}

// Does nothing before Init. For a Locked unit priced in gold, the card fades to 0.35, shows the
// current price and loads Icon_Gold; once the unit is Bought, alpha is 1, the sell price is shown
// and the currency icon is hidden.
void ItemTankInTree::Refresh() {
    if (!m_vehicle) return;
    const Status status = m_vehicle->Status();
    if (m_canvasGroup) m_canvasGroup->SetAlpha(status == Status::Locked ? kLockedAlpha : 1);
    // This default stays for a status that has no price, where the cost text becomes a dash.
    std::string iconName = "Icon_Silver";
    const bool priced = status == Status::Locked || status == Status::Unlocked || status == Status::Examined;
    if (priced || status == Status::Bought) {
        const CurrencyValue price = status == Status::Bought ? m_vehicle->SellPrice() : m_vehicle->CurrentPrice();
        if (m_vehicleCost) m_vehicleCost->SetContent(price.Amount().ToString());
        const CurrencyType currency = price.Type();
        iconName = currency == CurrencyType::Silver ? "Icon_Silver"
                   : currency == CurrencyType::Gold ? "Icon_Gold"
                   : currency == CurrencyType::Exp  ? "Icon_Exp"
                                                    : "";
    } else if (m_vehicleCost) {
        m_vehicleCost->SetContent("-");
    }
    if (!m_costType) return;
    m_costType->Owner().SetActive(status != Status::Bought);
    if (auto sprite = iconName.empty() ? nullptr : BKGUETools::LoadResourceSprite("UI/Sprites/Zerez/" + iconName))
        m_costType->SetSprite(sprite);
}

void ItemTankInTree::Select(bool on) {
    // An underdone unit ignores both selecting and deselecting.
    if (!m_vehicle || m_vehicle->IsUnderdone() || !m_selectedBorder) return;
    if (m_selectedBorder->Owner().IsActive() != on) m_selectedBorder->Owner().SetActive(on);
}

void MoneyIcon::Describe(Fields& fields) {
    fields.Optional("goGoldIcon", m_goGoldIcon);
    fields.Optional("goSilverIcon", m_goSilverIcon);
    fields.Optional("isGold", m_isGold);
}

void MoneyIcon::SetIsGold(bool isGold) {
    if (std::exchange(m_isGold, isGold) != isGold) SetState();
}

void MoneyIcon::SetState() {
    if (m_goGoldIcon) m_goGoldIcon->SetActive(m_isGold);
    if (m_goSilverIcon) m_goSilverIcon->SetActive(!m_isGold);
}

void MainMenuButtons::Describe(Fields& fields) {
    fields.Optional("vehicleShopBtn", m_vehicleShopBtn);
    fields.Optional("moduleShopBtn", m_moduleShopBtn);
    fields.Optional("patternShopBtn", m_patternShopBtn);
    fields.Optional("decalShopBtn", m_decalShopBtn);
    fields.Optional("goToBattleBtn", m_goToBattleBtn);
    fields.Optional("backBtn", m_backBtn);
}

}  // namespace Orv
