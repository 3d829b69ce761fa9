/*
 * Fills the map window with a card for each production in the server options that the interface
 * supports. AddCard joins a production with the player's purchase of it, if there is one, into the
 * model that the card shows. Later, the timer events bring a renewed model, and KelEventHandler
 * hands it to the card whose view index equals the renewal's id.
 */
#include "game/menus/production/wnd_global_map.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/economy/production/production_renewal.h"
#include "game/economy/production/ui_production.h"
#include "game/menus/production/item_production.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
void WndGlobalMap::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("grid", m_grid);
}

void WndGlobalMap::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    BKController::Inject(services);
    services.Fill(m_ui, m_bank);
}

void WndGlobalMap::Init() {
    SetWidget("Title", m_localization->Localize("UI_ItemProduction_Title"));
    float delay = 0.1f;
    for (const auto& [id, production] : m_serverOptions->individualProduction) {
        // Raised before use, so the cards open one after another at 0.2, 0.3, 0.4 seconds and so
        // on. An unsupported production uses up its step too.
        delay += 0.1f;
        AddCard(production, delay);
    }
    // Tests the cards and not the options, so the notice also appears when no production could be
    // shown.
    EnableWidget("Empty", m_items.empty());
}

void WndGlobalMap::AddCard(const std::shared_ptr<Production>& production, float delay) {
    const UiProduction::Services services{m_ui, m_bank, m_profile};
    std::shared_ptr<UiProduction> model;
    for (const auto& purchase : m_profile->IndividualProduct()) {
        // The search goes on after a match, so the last purchase with this id decides the model.
        if (purchase->Id() == production->id) model = UiProduction::Create(services, production, purchase);
    }
    // Reached when the player has no such purchase, or when no model came out of it.
    if (!model) model = UiProduction::Create(services, production);
    if (!model) return Log::Error("[WndGlobalMap] Can't create unsupported in UI production of type '{}'", production->type);
    KelController& card = AddItem(KelItem::ItemProduction, m_grid, production->id,
                                  PackEvent(ItemProductionSetup{.production = model, .delay = delay}));
    m_items.emplace_back(dynamic_cast<ItemProduction*>(&card));
}

void WndGlobalMap::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    const bool isTimerEnd = e == KelEvent::ExchangeConsumable || e == KelEvent::BuyingBuffs || e == KelEvent::GoldMine ||
                            e == KelEvent::ExchangeAmmunition;
    if (!isTimerEnd) return;
    // Unpacked only after the check above, as the payload type belongs to these four events.
    const auto renewal = UnpackEvent<ProductionRenewal>(param);
    if (!renewal.production) return;
    for (const auto& card : m_items) {
        if (card && card->View().index == renewal.id)
            return card->Setup(PackEvent(ItemProductionSetup{.production = renewal.production}));
    }
}

}  // namespace Orv
