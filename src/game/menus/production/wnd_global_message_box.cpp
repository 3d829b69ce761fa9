/*
 * Fills a details box from the production model that arrives with the setup event, and passes the
 * player's answer back to that model. OnSetup keeps the model, opens the view and runs Fill, which
 * copies the name, picture, prices and button captions out of it. The model decides which of the
 * two captioned buttons appear, by leaving a caption empty. A click on accept may lead to the
 * model's BuyItem; accept, cancel and close all end in HideBox.
 */
#include "game/menus/production/wnd_global_message_box.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/drop_down.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/economy/i_store.h"
#include "game/economy/production/production_details_setup.h"
#include "game/menus/production/production_picture.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_widget.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

/// Shows a button with its text, or hides it without one; alone, it moves to the middle.
void ShowButton(BKController& button, const std::string& text, bool alone) {
    button.Owner().SetActive(!text.empty());
    if (text.empty()) return;
    button.SetWidget("Text", text);
    if (alone) {
        RectTransform& rect = button.View().Rect();
        // Only x is reset, so the button keeps its height in the layout.
        rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
    }
}

}  // namespace

void WndGlobalMessageBox::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("center", m_center);
    fields.Required("buttonAccept", m_buttonAccept);
    fields.Required("buttonCancel", m_buttonCancel);
    fields.Optional("dropdown", m_dropdown);
}

void WndGlobalMessageBox::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_store);
}

void WndGlobalMessageBox::OnSetup(const KelParams& param) {
    m_productData = UnpackEvent<ProductionDetailsSetup>(param).details;
    // The view is not opened on this path, and the null model makes OnChildClick ignore clicks.
    if (!m_productData) return Log::Error("[WndGlobalMessageBox] Set up without a production");
    View().Open();
    Fill();
}

void WndGlobalMessageBox::Fill() {
    // The list is optional in the layout, so null may be passed here. What the model returns
    // decides whether the list is shown.
    m_changedDropdown = m_productData->ReturnChangedUiComponent(m_dropdown.Get());
    if (m_dropdown) m_dropdown->Owner().SetActive(m_changedDropdown != nullptr);
    m_center->SetWidget("Title", m_productData->GetName());
    ShowProductionPicture(*m_tools, m_center->View(), "Icon", m_productData->Icon(), m_productData->Type());
    // This has to come before the price loop, which reads the texts written here.
    m_productData->SetDescription(*m_center);
    // The model writes each currency's amount; its icon goes beside the amount that it wrote.
    for (const std::string currency : {"Silver", "Gold"}) {
        // For Silver the widgets are TextPriceSilver and SilverIcon. A layout without the amount
        // widget counts as unpaid, and the icon is hidden.
        const KelWidget* amount = m_center->View().GetWidget("TextPrice" + currency);
        const bool isPaid = amount && !amount->Text().empty();
        m_center->EnableWidget(currency + "Icon", isPaid);
        if (isPaid) m_center->SetWidget(currency + "Icon", m_tools->LoadSprite("Icon_" + currency));
    }
    const std::string& action = m_productData->GetTextActionButton();
    const std::string& cancel = m_productData->GetTextCancelButton();
    // Each button learns whether the other's caption is empty: with "Buy" and "" the first is
    // centred and the second hidden.
    ShowButton(*m_buttonAccept, action, cancel.empty());
    ShowButton(*m_buttonCancel, cancel, action.empty());
}

void WndGlobalMessageBox::OnChildClick(const KelViewEventArgs& e) {
    BKController::OnChildClick(e);
    if (e.Item() != KelItem::Button || !m_productData) return;
    if (e.Index() == kAction) {
        // Without the money the check itself has shown the store's box.
        const bool isBuy = m_productData->State() == GlobalMapViewDetailsProductionState::Buy;
        // In a state other than Buy the balance is not checked and BuyItem runs at once. The box
        // closes even when the balance is too low.
        if (!isBuy || m_productData->HasEnoughBalans(*m_store)) m_productData->BuyItem();
        return HideBox();
    }
    if (e.Index() == kCancel || e.Index() == kClose) HideBox();
}

void WndGlobalMessageBox::HideBox() const {
    m_pages->Hide({KelWindow::GlobalMessageBox});
}

}  // namespace Orv
