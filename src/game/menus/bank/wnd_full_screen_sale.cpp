/*
 * Drives a full-screen sale window from a single DiscountOffer. OnSetup keeps the offer and also
 * records it on the World, so that Init can fall back to the last one when the window opens
 * without its own. Init draws the picture, price and content, then turns on the updates that count
 * m_time down once a second. One flag, m_isCurrencyPack, picks both the layout and the countdown
 * widget, so it has to be set before the content is drawn. The close button, a purchase and the
 * timeout all leave through Hide.
 */
#include "game/menus/bank/wnd_full_screen_sale.h"

#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/contracts/economy/window_setups.h"
#include "game/economy/bank/discount_offer.h"
#include "game/menus/bank/price_label.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_framework/tools/kel_random.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

constexpr float kFillSeconds = 0.1f;
constexpr float kFillDelay = 0.55f;  ///< Seconds.

/// The offer that a window was last set up with, for one that is opened without.
struct LastFullScreenSale {
    // Shared ownership keeps the offer alive after the window that stored it is gone; the next
    // valid setup replaces it.
    std::shared_ptr<DiscountOffer> offer;
};

}  // namespace

void WndFullScreenSale::Inject(Container& services) {
    BKController::Inject(services);
    m_world = &services.Get<World>();
}

void WndFullScreenSale::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("buttonBuy", m_buttonBuy);
    fields.Optional("titleFill", m_titleFill);
}

void WndFullScreenSale::OnSetup(const KelParams& param) {
    auto offer = std::dynamic_pointer_cast<DiscountOffer>(UnpackEvent<WndFullScreenSaleSetup>(param).offer);
    // A payload that is not a DiscountOffer casts to null and leaves both m_content and the stored
    // sale as they were.
    if (!offer) return;
    m_content = offer;
    m_world->Get<LastFullScreenSale>().offer = std::move(offer);
}

void WndFullScreenSale::Init() {
    if (!m_content) m_content = m_world->Get<LastFullScreenSale>().offer;
    // With no offer from the setup and none stored, nothing is drawn and the countdown is not
    // started.
    if (!m_content) return;
    const DiscountOffer& offer = *m_content;
    const SharedSprite background = offer.Sprite();
    SetWidget("Background", background ? background : m_tools->LoadResourceSprite("FSS_Common"));
    const SharedSprite front = offer.SpriteFront();
    View().SetWidget("Front", front ? front : m_tools->LoadSprite("Empty"), true);
    DrawPrice(offer);
    // DrawContent reads m_time, through TimeText, and m_isCurrencyPack, so both are set before it
    // runs.
    m_time = offer.Time();
    m_isCurrencyPack = dynamic_cast<const BankOffers*>(&offer) != nullptr;
    DrawContent(offer);
    EnableUpdate(true);
    View().PlayAnimation(KelAnimationEvent::Select);
    PlayIntro();
}

void WndFullScreenSale::DrawPrice(const DiscountOffer& offer) {
    KelView& button = m_buttonBuy->View();
    // A zero amount alone does not count as a missing price: a product with a price string still
    // goes on to PriceLabel.
    if (offer.price.Amount() == 0 && offer.priceString.empty()) {
        button.SetWidget("Value", "NULL");
        KelDebug::Log(KelDebug::Source::Temp, "IUIFullScreenSale.Price is NULL");
    } else {
        const PriceLabel price = PriceLabel::Of(*m_tools, offer.price, offer.priceString);
        button.SetWidget("ValueMain", price.text);
        button.ShowWidgetWithChildren("ValueIcon", price.icon != nullptr);
        if (price.icon) button.SetWidget("ValueIcon", price.icon);
    }
    const CurrencyValue old = offer.OldPrice();
    // The old price needs a currency and an offer with a nonzero ID; otherwise the VOld group is
    // not turned on here.
    if (old.Type() == CurrencyType::None || offer.ID() == 0) return;
    button.ShowWidget("VOld", true);
    const std::string iconName = "Icon_" + old.StringCurrency();
    const bool hasIcon = m_tools->HasSprite(iconName);
    // The currency is written after the digits just when it has no icon sprite, so it is not shown
    // twice.
    button.SetWidget("ValueOld", PriceDigits(old.Amount()) + (hasIcon ? "" : " " + old.StringCurrency()));
    button.SetWidget("OldIcon", hasIcon ? m_tools->LoadSprite(iconName) : m_tools->EmptySprite());
}

void WndFullScreenSale::DrawContent(const DiscountOffer& offer) {
    KelView& view = View();
    const std::string time = TimeText();
    // The two layouts exclude each other: a currency pack uses the left group, and other offers
    // use the title and the right-hand timer.
    view.ShowWidgetWithChildren("Title", !m_isCurrencyPack);
    view.ShowWidgetWithChildren("GroupVLeft", m_isCurrencyPack);
    for (const char* name : {"RemainingRight", "IconRight", "TimeRight"}) view.ShowWidgetWithChildren(name, !m_isCurrencyPack);
    if (m_isCurrencyPack) {
        SetWidget("TitleIcon", m_tools->LoadSprite("Icon_" + EnumName(offer.contentCount.Type())));
        SetWidget("TitleMain", offer.oldContentCount.Amount().ToString());
        SetWidget("TitleDiscountValue", offer.contentCount.Amount().ToString());
        SetWidget("TimeLeft", time);
        return;
    }
    SetWidget("Title", offer.title);
    for (const char* name : {"TitleIcon", "TitleMain", "TitleDiscount"}) view.HideWidget(name, true);
    SetWidget("TimeRight", time);
}

void WndFullScreenSale::PlayIntro() {
    // The fill is an optional field, so without it the window falls through to the plain intro,
    // Custom1.
    if (KelTools::_50x50() && m_titleFill) {
        m_titleFill->SetFillAmount(0);
        Image& fill = *m_titleFill;
        const int tween = AddTween(TweenService().To<float>(
            [&fill] { return fill.FillAmount(); }, [&fill](float amount) { fill.SetFillAmount(amount); }, 1.f, kFillSeconds));
        // The fill stays at 0 for 0.55 seconds and then runs to 1 in 0.1, alongside the Custom2
        // animation.
        TweenService().SetDelay(tween, kFillDelay);
        View().PlayAnimation(KelAnimationEvent::Custom2);
        return;
    }
    View().PlayAnimation(KelAnimationEvent::Custom1);
}

std::string WndFullScreenSale::TimeText() const {
    return KelTools::GetDigitTimeString(m_time, 4, true, true);
}

void WndFullScreenSale::UpdateEventHandler(KelUpdateType type) {
    if (type != KelUpdateType::Sec1 || !m_content) return;
    // The decrement comes before the test: from 2 a tick shows 1, and the next one reaches 0 and
    // closes the window.
    if (--m_time <= 0) Hide();
    SetWidget(m_isCurrencyPack ? "TimeLeft" : "TimeRight", TimeText());
}

void WndFullScreenSale::OnChildClick(const KelViewEventArgs& e) {
    if (e.Index() == kClose) return Hide();
    if (e.Index() != kBuy) return;
    Hide();
    // The product is named by its string ID, and whoever handles the page event carries out the
    // purchase.
    if (m_content) m_pages->Event(KelEvent::BankBuyProductId, {m_content->stringID});
}

void WndFullScreenSale::Hide() {
    EnableUpdate(false);
    m_pages->Hide({KelWindow::FullScreenSale});
}

}  // namespace Orv
