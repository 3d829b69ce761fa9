/*
 * Fills one vehicle's entry in the hangar's tree: name, level, portrait, class icon, price and
 * selection border. Init binds the entry to a unit and sets what stays fixed, then calls Refresh,
 * which can be called again whenever the unit's status or price changes. Refresh and Select do
 * nothing before Init.
 */
#include "game/hangar/widgets/item_tank_in_tree.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "game/contracts/profile/i_unit.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {

void ItemTankInTree::Describe(Fields& fields) {
    // Every field is optional, so each widget is checked for null before it is used.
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

void ItemTankInTree::Inject(Container& services) {
    m_tools = &services.Get<IScreenTools>();
}

void ItemTankInTree::Init(const IUIUnit& unit) {
    m_canvasGroup = Owner().GetComponent<CanvasGroup>();
    // Only the address is kept, and Refresh and Select read through it later, so the unit must
    // outlive this widget or its next Init.
    m_vehicle = &unit;
    if (m_vehicleName) m_vehicleName->SetContent(unit.Name());
    if (m_vehicleLevel) m_vehicleLevel->SetContent(std::to_string(unit.LevelRequirement()));
    if (m_portrait) {
        const SharedSprite sprite = unit.Sprite();
        if (sprite) m_portrait->SetSprite(sprite);
        // A unit without a sprite hides the portrait, so an earlier picture does not stay on show.
        m_portrait->Owner().SetActive(sprite != nullptr);
    }
    if (m_classType) {
        const UnitClass kind = unit.UnitClass();
        // Any class other than Heavy or Medium gets the Light icon.
        const char* name = kind == UnitClass::Heavy ? "Heavy" : kind == UnitClass::Medium ? "Medium" : "Light";
        if (auto sprite = m_tools->LoadResourceSprite(std::string("UI/Battle/Textures/TankClass/") + name))
            m_classType->SetSprite(sprite);
    }
    Refresh();
    if (unit.IsUnderdone() && m_comingSoon) m_comingSoon->Owner().SetActive(true);
}

void ItemTankInTree::Refresh() {
    if (!m_vehicle) return;
    const Status status = m_vehicle->Status();
    if (m_canvasGroup) m_canvasGroup->SetAlpha(status == Status::Locked ? kLockedAlpha : 1);
    // This default stays for a status that is neither priced nor Bought: the cost then reads "-"
    // beside the silver icon.
    std::string iconName = "Icon_Silver";
    const bool priced = status == Status::Locked || status == Status::Unlocked || status == Status::Examined;
    if (priced || status == Status::Bought) {
        // A bought vehicle shows what it sells for, the others what they cost now. An Examined
        // unit priced in gold gets its amount and Icon_Gold; a Bought one gets its sell price,
        // with the currency icon hidden below.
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
    // A currency without an icon leaves the name empty, so nothing is loaded and the present
    // sprite stays. A sprite that cannot be loaded leaves it as well.
    if (auto sprite = iconName.empty() ? nullptr : m_tools->LoadResourceSprite("UI/Sprites/Zerez/" + iconName))
        m_costType->SetSprite(sprite);
}

void ItemTankInTree::Select(bool on) {
    // Unfinished vehicles ignore selection, both on and off.
    if (!m_vehicle || m_vehicle->IsUnderdone() || !m_selectedBorder) return;
    // The border is switched only on a real change, so repeated calls with the same value do
    // nothing.
    if (m_selectedBorder->Owner().IsActive() != on) m_selectedBorder->Owner().SetActive(on);
}

}  // namespace Orv
