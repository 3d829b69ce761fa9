#include "game/ui_layer/windows/wnd_message_box.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/contracts/economy/donation_type.h"
#include "game/contracts/hangar/message_box_answer.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/screens/bkgue_input.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

constexpr int kSellSound = 20;
constexpr float kTwoPricesShift = -108;  ///< Brings the pair to the middle.
/// The boxes whose OK gives up the game or the battle, where the answer that keeps it holds the focus.
constexpr MessageBoxType kSafeInCancel[] = {MessageBoxType::Quit, MessageBoxType::QuitToHangar};

// The steps of the template's Open sets that put things in their places.
constexpr int kPlaceStep = 1;
constexpr int kPlateSizeStep = 7;
constexpr int kMessageStep = 9;
constexpr int kPriceIconStep = 10;

void Aim(const BKController& part, int step, Vec2 value) {
    part.View().SetAnimationValue(KelAnimationEvent::Open, step, Vec4(value, 0, 0));
}

/// The boxes whose price is paid to the player.
bool IsIncome(MessageBoxType type) {
    using enum MessageBoxType;
    return type == UnitSell || type == UnitMax || type == Loyalty;
}

void Ask(MessageBoxType type, const char* title, const char* text) {
    KelGUI::Event(
        KelEvent::MessageBox,
        PackEvent(MessageBoxMessage{.type = type, .title = title, .text = text, .accept = "UI_OK", .cancel = "UI_Cancel"}));
}

}  // namespace

void WndMessageBox::MB_QuitToHangar() {
    using enum MessageBoxType;
    Ask(QuitToHangar, "UI_MB_ToHangar_Title", "UI_MB_ToHangar_Text");
}

void WndMessageBox::MB_QuitTheGame() {
    using enum MessageBoxType;
    Ask(Quit, "UI_QuitTheGame", "UI_MB_QuitConfirmation_Text");
}

void WndMessageBox::MB_ConfirmQuit() {
    using enum MessageBoxType;
    Ask(Quit, "UI_MB_QuitConfirmation_Title", "UI_MB_QuitConfirmation_Text");
}

void WndMessageBox::Describe(Fields& fields) {
    BKDissolveController::Describe(fields);
    fields.Required("main", m_main);
    fields.Required("buttonAccept", m_accept);
    fields.Required("buttonCancel", m_cancel);
    fields.Required("btnBack", m_close);
    fields.Optional("soundNEM", m_notEnoughMoneySound);
}

void WndMessageBox::OnSetup(const KelParams& param) {
    const auto box = UnpackEvent<MessageBoxMessage>(param);
    m_type = box.type;
    m_main->SetWidget("Title", box.title);
    m_main->SetWidget("Message", box.text);
    m_accept->SetWidget("Text", box.accept.value_or(param.IsEmpty() ? "" : "UI_OK"));
    m_cancel->SetWidget("Text", box.cancel.value_or(""));
    if (!box.cancel) ShowOneButton();
    // So that one Enter, or a key pressed once too often, cannot end what the player meant to keep.
    const bool isSafeInCancel = box.cancel && std::ranges::find(kSafeInCancel, m_type) != std::end(kSafeInCancel);
    m_accept->focusFirst = !isSafeInCancel;
    m_cancel->focusFirst = isSafeInCancel;
    // The box took the focus for its main answer as it opened, before it was told what it asks.
    if (isSafeInCancel) {
        m_cancel->AddSelectable();
        m_cancel->JoyFocus();
    }
    ShowPrices(box);
    // Buy in the store's box and a box that asks to pay its price spend: Enter with no ring leaves them alone. Set directly, as
    // the answer that the box focused as it opened keeps its ring.
    m_accept->spends = m_type == MessageBoxType::LocalStorePurchase || ((box.prices || box.price) && !IsIncome(m_type));
    ShowParticulars(param);
}

void WndMessageBox::ShowOneButton() {
    m_cancel->Owner().SetActive(false);
    Aim(*m_accept, kPlaceStep, {0, 70});
    m_accept->View().PlayAnimation(KelAnimationEvent::Custom1);
    m_accept->SetWidget("Background", m_tools->LoadSprite("Button_Basic"));
    m_accept->gamePadHotKeys.push_back(ButtonKey::Esc);
    BKGUEInput::AddController(*m_accept);
}

void WndMessageBox::ShowPrices(const MessageBoxMessage& box) {
    if (box.prices) {
        const Currency& amounts = *box.prices;
        ShowPrice(1, amounts[CurrencyType::Silver]);
        if (amounts.Gold() <= 0) return;
        ShowPrice(2, amounts[CurrencyType::Gold]);
        m_main->GetWidget("Prices")->SetPosX(kTwoPricesShift);
    } else if (box.price) {
        KelDebug::Log(KelDebug::Source::Temp, "CurrencyValue {0}", *box.price);
        ShowPrice(1, *box.price);
    }
}

void WndMessageBox::ShowPrice(int slot, const CurrencyValue& price) {
    m_cost = price;
    KelWidget& icon = *m_main->GetWidget(fmt::format("PriceType_{}", slot));
    KelWidget& value = *m_main->GetWidget(fmt::format("PriceValue_{}", slot));
    icon.Owner().SetActive(price.Amount() != 0);
    value.Owner().SetActive(true);
    m_tools->ShowPriceInfo(icon, value, price, IsIncome(m_type) ? "+" : "");
}

void WndMessageBox::ShowParticulars(const KelParams& param) {
    using enum MessageBoxType;
    switch (m_type) {
    case NotEnoughMoney: return m_tools->PlaySound(m_notEnoughMoneySound);
    case UnitSell: m_accept->sound = kSellSound; return MakeRoomForUnit();
    case Loyalty:
        m_main->View().SetWidget("Image", param.Sprite(), true);
        return m_main->View().PlayAnimation(KelAnimationEvent::Custom2);
    case Reconnect: m_main->SetWidget("Tip", "UI_ServerList"); return Aim(*m_main, kPlaceStep, {2500, -80});
    case ClanGet: m_cancel->gamePadHotKeys.clear(); [[fallthrough]];
    case ClanLevel: m_close->Owner().SetActive(true); return Aim(*m_close, kPlaceStep, {40, -40});
    default: return;
    }
}

void WndMessageBox::MakeRoomForUnit() {
    Aim(*m_main, kPlateSizeStep, {700, 530});
    Aim(*m_main, kMessageStep, {0, -300});
    Aim(*m_main, kPriceIconStep, {-26, -350});
    m_main->GetWidget("PriceValue_1")->SetPosY(-350);
    m_main->View().PlayAnimation(KelAnimationEvent::Custom1);
}

void WndMessageBox::OnFrame() {
    using enum MessageBoxType;
    // A start that cannot go on stops before the screens' keyboard navigation exists, and Quit is its only answer.
    if (m_type != ServerDataError || BKGUEInput::Instance() || !m_keys->WentDown(Key::Enter)) return;
    if (m_accept->View().IsOpened() && m_accept->View().IsEnabled()) m_accept->View().Click();
}

void WndMessageBox::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    // A click that was meant for the screen below must not answer a box that is only just appearing.
    if (e == KelAnimationEvent::Open && controller.View().item == KelItem::Button) controller.View().Enable();
}

void WndMessageBox::OnViewClick(const KelViewEventArgs&) {
    using enum MessageBoxType;
    if (m_type == ClanGet) m_pages->Hide(KelWindow::MessageBox);
}

void WndMessageBox::OnChildClick(const KelViewEventArgs& e) {
    using enum MessageBoxType;
    if (e.IsFrom(m_accept)) {
        Accept();
    } else if (e.IsFrom(m_cancel) && m_type != LeavePlatoon) {
        m_pages->Event(KelEvent::MessageBoxResult, KelParams(MessageBoxAnswer{.type = m_type}.ToParameters().Values()));
    } else if (e.IsFrom(m_close)) {
        m_pages->Hide(KelWindow::MessageBox);
    }
}

void WndMessageBox::Accept() {
    using enum MessageBoxType;
    MessageBoxAnswer answer{.type = m_type, .isAccepted = true};
    if (m_type == NotEnoughMoney) {
        // The bank sells no experience.
        if (m_cost.Type() == CurrencyType::Exp) answer.isAccepted = false;
        if (m_cost.IsGold()) {
            answer.donation = DonationType::Gold;
        } else if (m_cost.IsSilver()) {
            answer.donation = DonationType::Silver;
        }
    }
    if (m_type == ServerSelect)
        m_options->Event(Message::SettingsChanged, SettingAnnouncement{.setting = GameSettingsParameter::Server}.ToParameters());
    m_pages->Event(KelEvent::MessageBoxResult, KelParams(answer.ToParameters().Values()));
}

}  // namespace Orv
