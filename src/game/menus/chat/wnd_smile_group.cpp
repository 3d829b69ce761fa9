/*
 * Fills the sticker window and turns clicks in it into purchases, sent stickers or a change of
 * kit. Setup fixes the chat, tab and data key that SendSticker uses later, then shows kit 0 and
 * builds the row of kit icons. Clicks arrive in OnChildClick and are told apart by item kind.
 * m_currentKitPanel says which kit is shown, and ShownKit reads it for both clicks and purchase
 * events. A purchase is requested through the page manager, and the window changes when
 * SmileKitBought comes back.
 */
#include "game/menus/chat/wnd_smile_group.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/scrollbar.h"
#include "engine/canvas/layout/grid_layout.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/social/chat/chat_line_request.h"
#include "game/social/chat/i_chat_controller_common.h"
#include "game/social/chat/smile_kit.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"
#include "game/ui_layer/widgets/outgoing_chat_event.h"

namespace Orv {
namespace {

constexpr Vec2 kLargeCell{280, 280};
constexpr Vec2 kSmallCell{180, 180};

}  // namespace

void WndSmileGroup::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("scroll", m_scroll);
    fields.Required("grid", m_grid);
    fields.Required("content", m_content);
    fields.Required("smilePrefab", m_smilePrefab);
    fields.Required("kitIconPrefab", m_kitIconPrefab);
    fields.Required("kitButton", m_kitButton);
    fields.Required("kitIconsParent", m_kitIconsParent);
}

void WndSmileGroup::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_chatControllerCommon);
}

// The tab, its chat, the data key and the opener are checked in turn; the first that is missing is
// logged and ends the setup before any sticker or icon is created. SendSticker uses m_currentPanel
// without a null check, so it depends on this having got that far.
void WndSmileGroup::Setup(const KelParams& param) {
    const auto setup = UnpackEvent<SmileGroupSetup>(param);
    m_currentTab = setup.tab;
    if (m_currentTab == ChatTab::Unspecified) return Log::Error("ChatTab не найден");
    const auto* chat = m_chatControllerCommon->Chat().Find(m_currentTab);
    if (!chat || !*chat) return Log::Error("IUIChat не найден");
    m_currentPanel = *chat;
    m_dataKey = setup.dataKey;
    if (m_dataKey == DataKey::None) return Log::Error("DataKey не найден");
    m_gridLayout = m_grid->Owner().GetComponent<GridLayout>();
    m_smileKits = m_chatControllerCommon->SmileKits();

    const KelWindow opener = setup.opener.value_or(KelWindow::None);
    if (opener == KelWindow::None) return Log::Error("KelWindow не найден");
    const bool fromHangarChat = opener == KelWindow::Chat;
    Rect().SetOffsetMax({0, fromHangarChat ? -240.0f : -615.0f});
    // Small cells need both conditions: an opener other than the hangar chat and a mobile input.
    // On any other combination the cells are 280 by 280.
    if (m_gridLayout) m_gridLayout->SetCellSize(!fromHangarChat && m_input->IsMobile() ? kSmallCell : kLargeCell);
    if (m_smileKits.empty()) return;
    // Kit 0 is shown before the icons exist; CreateKitTab then selects the first icon it makes, so
    // the selected icon and the shown kit agree.
    ChangeTabKit(0);
    CreateKitTab();
}

// Uses at(), which throws on a position outside the list, so callers first make sure that
// m_smileKits is not empty.
const SmileKit& WndSmileGroup::ShownKit() const {
    return *m_smileKits.at(m_currentKitPanel);
}

// Runs after a purchase: the "Icon" mark of every kit is set again from its status, and the buy
// button follows the shown kit. The key of m_kitIcons is a kit's ID and is used here as a position
// in m_smileKits, so kits must be numbered 0, 1, 2 in list order.
void WndSmileGroup::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e != KelEvent::SmileKitBought) return;
    for (const auto& [id, icon] : m_kitIcons) {
        if (icon && id < std::ssize(m_smileKits)) icon->EnableWidget("Icon", m_smileKits[id]->Status() == Status::Bought);
    }
    if (m_smileKits.empty()) return;
    ShownKit().Status() == Status::Bought ? m_kitButton->View().Disable() : m_kitButton->View().Enable();
}

void WndSmileGroup::OnChildClick(const KelViewEventArgs& e) {
    // Only the buy button buys: a sticker or kit with the same index is something else.
    if (e.Item() == KelItem::Button && e.Index() == kBuyButton) {
        return m_pages->Event(KelEvent::BuyStickerKit, {m_currentKitPanel});
    }
    if (e.Item() == KelItem::Smile) {
        // A sticker of a kit that is not bought still ends the handling here, but nothing is sent.
        if (!m_smileKits.empty() && ShownKit().Status() == Status::Bought) SendSticker(*e.controller);
        return;
    }
    if (e.Item() == KelItem::SmileKit && e.Index() != m_currentKitPanel) {
        // The old icon is looked up by m_currentKitPanel, so it must be deselected before
        // ChangeTabKit overwrites that value.
        if (const auto* current = m_kitIcons.Find(m_currentKitPanel); current && *current) (*current)->View().Deselect();
        ChangeTabKit(e.Index());
    }
}

// A chat that reports an error message gets a notification with that text instead of the sticker,
// and the window stays open. Otherwise the line is requested first, then the outgoing message is
// announced with this window as its source, and the window hides last.
void WndSmileGroup::SendSticker(const KelController& item) {
    if (!m_currentPanel->ErrorMessage().empty()) {
        return m_pages->Event(KelEvent::MessageBox, PackEvent(MessageBoxMessage{.type = MessageBoxType::Notification,
                                                                                .title = "UI_MB_Chat_Title",
                                                                                .text = m_currentPanel->ErrorMessage(),
                                                                                .accept = "UI_OK"}));
    }
    // The tag and the view index were written by ChangeTabKit: the sticker's name travels as the
    // text and its ID as stickerId.
    m_tools->DataRequest(
        Pack(ChatLineRequest{.key = m_dataKey, .tab = m_currentTab, .text = item.Owner().Tag(), .stickerId = item.View().index}));
    m_pages->Event(KelEvent::OutgoingChatMessage, PackEvent(OutgoingChatEvent{.from = KelWindow::SmileGroup}));
    m_pages->Hide({KelWindow::SmileGroup});
}

void WndSmileGroup::Clear() {
    // The exchange empties m_smiles before the first Kill, so the list never holds views that are
    // being removed. A handle may already be empty, hence the check.
    for (const auto& smile : std::exchange(m_smiles, {})) {
        if (smile) smile->View().Kill();
    }
}

// Ignores a position outside the list and leaves the shown kit as it was. Otherwise the old
// stickers go first, because the new ones are added to the same grid and list.
void WndSmileGroup::ChangeTabKit(int position) {
    if (position < 0 || position >= std::ssize(m_smileKits)) return;
    if (!m_smiles.empty()) Clear();
    m_currentKitPanel = position;
    const SmileKit& kit = ShownKit();
    if (kit.Status() == Status::Bought) {
        m_kitButton->View().Disable();
    } else {
        SharedSprite icon;
        // With a sprite for the currency, the button shows the amount beside the icon. Without
        // one, the currency's code is appended to the amount and the icon gets the empty sprite,
        // so the icon of the previous kit does not remain.
        const bool hasIcon = m_tools->TryGetSprite("Icon_" + kit.Price().StringCurrency(), icon, false);
        std::string value = m_tools->CurrencyFormat(kit.Price().Amount());
        if (!hasIcon) value += " " + kit.Price().StringCurrency();
        m_kitButton->SetWidget("Value", value);
        m_kitButton->SetWidget("Icon", hasIcon ? icon : m_tools->EmptySprite());
        m_kitButton->View().Enable();
    }
    SetWidget("Title", kit.Name());
    for (const auto& smile : kit.Items()) {
        KelController& item = *m_content->AddChild(m_smilePrefab, m_grid->Owner());
        item.View().index = smile->ID();
        item.Owner().SetTag(smile->Name());
        item.Owner().SetName(fmt::format("Sticker_{}_{}", smile->ID(), item.Owner().Tag()));
        item.SetWidget("Image", smile->Sprite());
        m_smiles.emplace_back(item);
    }
    // Resets the scroll for each kit, so the position reached in a longer kit does not carry over.
    m_scroll->SetValue(1);
}

void WndSmileGroup::CreateKitTab() {
    for (const auto& kit : m_smileKits) {
        KelController& icon = *AddChild(m_kitIconPrefab, m_kitIconsParent->Owner());
        // This index comes back in OnChildClick and is passed to ChangeTabKit as a position, which
        // is the second place that relies on ID and list position being equal.
        icon.View().index = kit->ID();
        icon.SetWidget("Image", kit->Sprite());
        icon.Owner().SetName(fmt::format("KitIcon_{}", kit->ID()));
        icon.EnableWidget("Icon", kit->Status() == Status::Bought);
        if (m_kitIcons.empty()) icon.View().Select();
        m_kitIcons[kit->ID()] = icon;
    }
}

}  // namespace Orv
