/*
 * Lays out the offered rewards as ItemModule cards and follows them from press to reward. A card's
 * index is its key throughout: m_element is the card pressed last, m_id holds the cards that are
 * ready or taken, and m_taking is the one whose reward request is open. A video press is only
 * noted, and its card turns green when the ad reports that it has finished. A take press stays
 * open until a new watch count or an error box answers it.
 */
#include "game/menus/ads/wnd_advertising_module.h"

#include <algorithm>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/screen_notices.h"
#include "game/contracts/social/i_advertising_controller.h"
#include "game/menus/ads/ads_card_press.h"
#include "game/menus/ads/item_module.h"
#include "game/social/ads/ads_news.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

constexpr int kBackButton = 10;

}  // namespace

void WndAdvertisingModule::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("grid", m_grid);
    fields.Required("content", m_content);
    fields.Required("data", m_data);
    fields.Required("btnBack", m_btnBack);
    fields.Required("green", m_green);
    fields.Required("red", m_red);
}

void WndAdvertisingModule::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    BKController::Inject(services);
    services.Fill(m_advertisingController, m_gameData);
}

void WndAdvertisingModule::OnSetup(const KelParams& param) {
    // One flag drives both calls: true locks the interface and builds the cards green, ready to
    // take; false unlocks it and builds them red.
    const bool collectable = param.Bool();
    LockUI(collectable);
    Build(collectable);
    m_data->View().Open();
    m_btnBack->View().Open();
}

void WndAdvertisingModule::Build(bool collectable) {
    SetWidget("Title", m_localization->Localize("UI_Advertising_Title"));
    const auto& offer = m_advertisingController->advertisingData;
    m_data->SetWidget("date_t", Counter(offer ? offer->adsWatches : 0));
    if (!offer) return;
    for (int index = 0; const RewardData& reward : offer->rewardsdData) {
        // Cards join m_items in the order of their index, because GiveBackRefusedCard and
        // RecolourItems find them by it. The cast to a reference throws if the new item isn't an
        // ItemModule.
        auto& card = dynamic_cast<ItemModule&>(
            m_content->AddItem(KelItem::ItemModule, *m_grid, index++,
                               PackEvent(ItemModuleSetup{.reward = reward, .state = collectable ? "green" : "red"})));
        m_items.emplace_back(&card);
    }
}

std::string WndAdvertisingModule::Counter(int count) const {
    return fmt::format("{} {}/{}", m_localization->Localize("UI_Advertising_Intelligence"), count,
                       m_serverOptions->maxAdsWatches);
}

void WndAdvertisingModule::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    switch (e) {
    case KelEvent::Button: return OnButton(param);
    case KelEvent::AdvertisingShowStat: return OnShowStat(UnpackEvent<AdvertisingShowStatMessage>(param).status);
    case KelEvent::RefreshAdsWatches: return RefreshAdsWatches(UnpackEvent<RefreshAdsWatchesMessage>(param).left);
    case KelEvent::MessageBox: {
        // The server link's error box of a failed reward request.
        const auto box = UnpackEvent<MessageBoxMessage>(param);
        // This window sends Disconnect boxes too, so the type alone isn't enough; its own texts
        // don't contain the request's name.
        if (box.type == MessageBoxType::Disconnect && box.text.find("AdsGetReward") != std::string::npos) GiveBackRefusedCard();
        return;
    }
    default: return;
    }
}

void WndAdvertisingModule::OnButton(const KelParams& param) {
    const auto press = UnpackEvent<AdsCardPress>(param);
    if (press.key != ButtonKey::Down || !press.card) return;
    m_element = *press.card;
    // Tells OnShowStat whether a finished ad belongs to a video press; after a take press it only
    // unlocks the interface.
    m_can = press.isVideo;
    if (m_can) return;
    m_taking = m_element;
    m_id.push_back(m_element);
    // Entering the card in m_id first keeps it from turning red with the rest: if m_id was empty
    // and card 1 of three is taken, cards 0 and 2 go red.
    RecolourItems(false);
}

void WndAdvertisingModule::OnShowStat(AdvertisingSwowStatus status) {
    using enum AdvertisingSwowStatus;
    const auto box = [this](const char* text) {
        m_pages->Event(
            KelEvent::MessageBox,
            PackEvent(MessageBoxMessage{
                .type = MessageBoxType::Disconnect, .title = "UI_MB_ApplicationErrorTitle", .text = text, .accept = "UI_Quit"}));
    };
    switch (status) {
    case ShowStarting: Log::Info("AdsStatus: {}", status); return;
    case ShowFinised:
        Log::Info("AdsStatus: {}", status);
        LockUI(false);
        if (!m_can) return;
        // The same card may be entered twice, by its video and later by the take; RecolourItems
        // only asks whether it is there.
        m_id.push_back(m_element);
        return RecolourItems(true);
    case ShowFailed: LockUI(false); return box("UI_MB_Advertising_ShowFailed");
    case ShowNotVideoContent:
        Log::Info("AdsStatus: {}", status);
        LockUI(false);
        return box("UI_MB_Advertising_NotVideoContent");
    default: LockUI(false); Log::Info("AdsStatus: {}", status);
    }
}

void WndAdvertisingModule::RefreshAdsWatches(int count) {
    m_data->SetWidget("date_t", Counter(count));
    // The new count settles the open request, so a later error box gives no card back.
    m_taking = -1;
    if (count > 0) return;
    for (const auto& card : m_items) {
        card->VideoButton().View().Disable();
        card->TakeButton().View().Disable();
    }
}

void WndAdvertisingModule::GiveBackRefusedCard() {
    if (m_taking < 0 || m_taking >= static_cast<int>(m_items.size())) return;
    // Clearing m_taking as it is read makes a second error box do nothing.
    ItemModule& card = *m_items[static_cast<std::size_t>(std::exchange(m_taking, -1))];
    card.TakeButton().SetWidget("Text", m_localization->Localize("UI_Advertising_TextAct"));
    card.View().Enable();
}

void WndAdvertisingModule::RecolourItems(bool flag) {
    for (int index = 0; const auto& card : m_items) {
        const bool isReady = std::ranges::count(m_id, index++) > 0;
        if (!isReady)
            Colour(*card, "red");
        else if (flag)
            Colour(*card, "green");
    }
}

void WndAdvertisingModule::Colour(ItemModule& item, const std::string& state) {
    item.ShowState(state);
    // ShowState has already set both lights from the card's own colours, so the window's colours
    // have to be written after it.
    item.SetWidget("lightTop", state == "red" ? m_red : m_green);
    item.SetWidget("lightBot", state == "red" ? m_red : m_green);
}

void WndAdvertisingModule::LockUI(bool isLocked) {
    m_advertisingController->Event(Message::LockUI, {isLocked});
}

void WndAdvertisingModule::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Button && e.Index() == kBackButton) m_pages->Layout(BKPage::Hangar);
}

void WndAdvertisingModule::Teardown() {
    // An index kept past this point could mark or give back a card of the next opening.
    m_id.clear();
    m_taking = -1;
    BKController::Teardown();
}

}  // namespace Orv
