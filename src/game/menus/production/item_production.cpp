/*
 * Shows one production model on a card and passes button clicks back to it. OnSetup serves both a
 * new card and a renewed one, and m_production, still null on the first call, tells them apart.
 * While the production is waiting, the one-second update runs RefreshButton to follow its timer.
 */
#include "game/menus/production/item_production.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/core/random.h"
#include "game/economy/production/ui_production.h"
#include "game/menus/production/production_picture.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
void ItemProduction::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("btnAction", m_btnAction);
    fields.Required("btnInfo", m_btnInfo);
}

void ItemProduction::OnSetup(const KelParams& param) {
    auto [production, delay] = UnpackEvent<ItemProductionSetup>(param);
    // A setup without a production leaves the card as it was.
    if (!production) return Log::Error("[ItemProduction] Set up without a production");
    // Must be tested before m_production is assigned below, or the opening delay and the
    // looping-in animation would never be set up.
    if (!m_production) {
        View().SetAnimationGlobalDelay(KelAnimationEvent::Open, delay.value_or(0));
        // A random delay of 0.5 to 2.5 seconds keeps neighbouring cards from playing this
        // animation in step.
        View().SetAnimationGlobalDelay(KelAnimationEvent::Custom1, Random::Presentation().Range(0.5f, 2.5f));
        View().PlayAnimation(KelAnimationEvent::Custom1);
    }
    m_production = std::move(production);
    ShowProductionPicture(*m_tools, View(), "icon", m_production->Icon(), m_production->Type());
    SetWidget("TextTop", m_production->GetName());
    SetWidget("TextBot", m_production->GetDescription());
    RefreshButton();
    // Decided once per setup, so a production that starts waiting needs a new setup before its
    // button is refreshed each second.
    EnableUpdate(m_production->State() == GlobalMapProductionState::Waiting);
}

void ItemProduction::RefreshButton() {
    m_btnAction->SetWidget("Text", m_production->GetTextButton());
    m_btnAction->SetWidget("Background", m_tools->LoadSprite(m_production->IconButton()));
    m_btnAction->View().SetWidget("Filled", m_production->GetFillAmountButton());
    if (m_production->State() == GlobalMapProductionState::Waiting)
        m_btnAction->View().Disable();
    else
        m_btnAction->View().Enable();
    // A mine's description is read again on each refresh, unlike the other types, whose text is
    // set only in OnSetup.
    if (m_production->Type() == GlobalMapTypeProduct::currencyMine) SetWidget("TextBot", m_production->GetDescription());
}

void ItemProduction::UpdateEventHandler(KelUpdateType type) {
    if (type == KelUpdateType::Sec1 && m_production) RefreshButton();
}

void ItemProduction::OnChildClick(const KelViewEventArgs& e) {
    BKController::OnChildClick(e);
    if (e.Item() != KelItem::Button || !m_production) return;
    if (e.Index() == kInformation) m_production->OpenInformation();
    if (e.Index() == kAction) m_production->BuyItem();
}

}  // namespace Orv
