/*
 * Trades and describes ammunition through two panels, main and info, of which a press enables one
 * and disables the other. UpdateUI settles on a weapon, lists its ammunition in m_ammo and gives
 * each entry a line in m_items; the two lists share their index, so entry k belongs to line k. A
 * purchase takes a shorter path, replacing just the bought entries and refreshing their lines.
 */
#include "game/menus/equipment/wnd_ammunition.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/messages/entity_bought_message.h"
#include "game/contracts/messages/entity_selected_message.h"
#include "game/contracts/profile/ui_parameter.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/menus/equipment/ammunition_kinds.h"
#include "game/menus/equipment/item_ammo_line.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/pages/bkgue_manager.h"

namespace Orv {
namespace {

// These button indices share one number range with ammunition IDs, which picture buttons carry as
// their index. OnChildMouseDown tests the fixed ones first, so an ammunition ID must not equal
// either of them.
constexpr int kCloseInfoButton = 10;
constexpr int kBackButton = 100;
// Counted from zero: the second line is the one set up with isGold.
constexpr int kBeckoningLine = 1;

}  // namespace

std::string AmmoDeltaText(const UIParameter& parameter) {
    // A percentage other than zero wins over the plain value. ShowParameters makes the same choice
    // for the colour, and the two have to agree.
    const bool isPercent = parameter.deltaPercent != 0;
    const double delta = isPercent ? parameter.deltaPercent : parameter.deltaValue;
    const auto shown = static_cast<long long>(std::trunc((delta + 0.2) * 100));
    return Format("{0}{1}{2}", delta >= 0 ? "+" : "", std::to_string(shown), isPercent ? "%" : "");
}

void WndAmmunition::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("main", m_main);
    fields.Required("info", m_info);
    fields.Required("itemsParent", m_itemsParent);
    fields.Optional("infoParent", m_infoParent);
}

void WndAmmunition::Inject(Container& services) {
    BKController::Inject(services);
    m_ui = &services.Get<IUI>();
}

void WndAmmunition::OnSetup(const KelParams& param) {
    m_useCurrentEntity = param.Bool();
}

void WndAmmunition::Init() {
    Owner().SetSiblingIndex(0);
    UpdateUI();
}

void WndAmmunition::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    switch (e) {
    // Writing the ID directly overrides the default weapon, because UpdateUI looks for one only
    // while the ID is zero.
    case KelEvent::EntitySelected: m_coUnitId = UnpackEvent<EntitySelectedMessage>(param).entityId; return UpdateUI();
    case KelEvent::EntityBought: return OnBought(param);
    default: return;
    }
}

void WndAmmunition::UpdateUI() {
    // Zero means that no weapon is chosen yet. Once found, the ID is kept, so later updates stay
    // with that weapon even if the current one changes; if nothing is found it stays zero and the
    // next update looks again.
    if (m_coUnitId == 0) {
        const IUIEntity* entity = m_useCurrentEntity && m_ui->CurrentEntity() ? m_ui->CurrentEntity() : m_ui->CurrentWeapon();
        m_coUnitId = entity ? entity->ID() : 0;
    }
    ListAmmunition();
    ShowLines();
}

void WndAmmunition::ListAmmunition() {
    m_ammo.clear();
    for (IConsumable* ammo : AmmunitionFor(m_coUnitId, *m_ui)) m_ammo.push_back(Share(*ammo));
}

void WndAmmunition::ShowLines() {
    for (std::size_t k = 0; k < m_ammo.size(); ++k) {
        // Lines are reused and set up again; a new one is added only at the end, which keeps line
        // k tied to entry k.
        if (k == m_items.size()) {
            auto* line = dynamic_cast<ItemAmmoLine*>(&AddChild(KelItem::AmmoLine, m_itemsParent));
            line->View().index = static_cast<int>(k);
            m_items.emplace_back(*line);
        }
        m_items[k]->Setup(PackEvent(ItemAmmoLineSetup{.ammo = m_ammo[k], .coUnitId = m_coUnitId, .isGold = k == kBeckoningLine}));
    }
    // Lines left over from a weapon with more kinds would still trade for that weapon.
    for (std::size_t k = m_ammo.size(); k < m_items.size(); ++k) m_items[k]->View().Kill();
    m_items.resize(std::min(m_items.size(), m_ammo.size()));
}

void WndAmmunition::OnChildMouseDown(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Button) return;
    if (e.Index() == kBackButton) return m_pages->NavigateBack();
    if (e.Index() == kCloseInfoButton) {
        m_info->View().Disable();
        m_main->View().Enable();
        return;
    }
    // The back and close buttons are handled above, so they still work in the tutorial, while
    // descriptions do not open.
    if (m_pages->IsTutorial()) return;
    for (const auto& ammo : m_ammo) {
        if (ammo->ID() == e.Index()) ShowInfo(*ammo);
    }
}

void WndAmmunition::ShowInfo(const IConsumable& ammo) {
    m_main->View().Disable();
    m_info->SetWidget("Name1", ammo.Name());
    m_info->SetWidget("Name2", ammo.Description());
    LoadEntitySpriteAsync(m_info->View(), "Image", EntityType::Equipment, ammo.ID());
    ShowParameters(ammo);
    // Enabled last, so the panel appears already filled. It opens even when ShowParameters finds
    // no entry and returns early.
    m_info->View().Enable();
}

void WndAmmunition::ShowParameters(const IConsumable& ammo) {
    // The exchange leaves m_infoItems empty before the first line is killed, so the member does
    // not hold lines that are being removed.
    for (const auto& line : std::exchange(m_infoItems, {})) {
        if (line) line->View().Kill();
    }
    // The parameters come from the entry in Consumables() with the same ID, not from the object
    // passed in. If there is none, the cast of a null pointer gives null too, and the early return
    // leaves the list cleared.
    const IUIEntity* entry = nullptr;
    for (const IUIEntity* entity : m_ui->Consumables()) {
        if (entity->ID() == ammo.ID()) entry = entity;
    }
    const auto* kind = dynamic_cast<const IConsumable*>(entry);
    if (!kind) return KelDebug::Log(KelDebug::Source::Temp, View(), "AMMO INFO NULL");
    const std::vector<UIParameter> parameters = kind->GetUIParameters(false);
    m_info->EnableWidget("NoParameters", parameters.empty());
    KelDebug::Log(KelDebug::Source::Temp, View(), "AMMO INFO {0}", KelParams{static_cast<int>(parameters.size())});

    // Without an infoParent the lines are added directly under the info panel.
    const Placement parent = m_infoParent ? Placement(m_infoParent) : Placement(m_info->Owner());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const UIParameter& parameter = parameters[i];
        KelController& line = AddChild(KelItem::AmmoInfoLine, parent);
        line.View().index = static_cast<int>(i);
        line.SetWidget("Text", "UI_Parameter_" + std::string(EnumName(parameter.parameterName)));
        const float delta = parameter.deltaPercent != 0 ? parameter.deltaPercent : parameter.deltaValue;
        line.GetWidget("Value")->SetTextFinal(AmmoDeltaText(parameter));
        line.SetWidget("Value", delta < 0 ? m_ui->Colors().negative : m_ui->Colors().positive);
        m_infoItems.emplace_back(line);
    }
}

// The unit's own consumable is preferred to the one in the message, which serves when the unit has
// none by that ID. Null entries and purchases that are not consumables are skipped.
void WndAmmunition::OnBought(const KelParams& param) {
    for (const auto& bought : UnpackEvent<EntityBoughtMessage>(param).entities) {
        if (!bought) continue;
        IUIEntity* own = m_ui->GetUnitConsumable(bought->ID());
        auto fresh = std::dynamic_pointer_cast<IConsumable>(own ? Share(*own) : bought);
        if (!fresh) continue;
        for (std::size_t k = 0; k < m_ammo.size(); ++k) {
            if (m_ammo[k]->ID() != fresh->ID()) continue;
            m_ammo[k] = fresh;
            if (k < m_items.size()) {
                // The line needs the new object before UpdateUI reads its count again.
                m_items[k]->SetAmmo(fresh);
                m_items[k]->UpdateUI();
            }
        }
    }
}

}  // namespace Orv
