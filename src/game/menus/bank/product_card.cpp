/*
 * Fills in the card of a bank product and answers presses on its buttons. OnSetup stores the
 * product first, because the drawing steps read it from m_content, and lays down the general looks
 * before the type's own, which overwrite some of the same widgets. The base class holds the shared
 * steps and asks IsShop() where the two templates differ; the final classes supply the picture,
 * price, badge and press. A once-a-second update keeps the countdown's text current. A purchase
 * leaves the card only as an event that carries the product's id.
 */
#include "game/menus/bank/product_card.h"

#include "engine/assets/fields.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/economy/bank/purchasable_item.h"
#include "game/menus/bank/price_label.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"
#include "game/ui_layer/widgets/bk_sprite_sheet_animation.h"

namespace Orv {
namespace {

constexpr float kRibbonCaptionSize = 45;  ///< Canvas units.
constexpr float kShownCountdownY = 125;

std::string CountdownText(int seconds) {
    // A time that has run out reads as zero, never as a negative one.
    return KelTools::GetDigitTimeString(std::max(seconds, 0), 4, true, true);
}

/// "7" for a week, "30" for a month: the number in front of the day word.
std::string PremiumDuration(const PurchasableItem& product) {
    if (product.HasDiscount()) return std::to_string(product.discountFullDays);
    const std::string days = KelTools::GetLocatizedDays(product.vipSeconds, true);
    // Keeps what stands before the first space, so "30 days" gives "30". A text without a space is
    // kept whole, since find then returns npos.
    return days.substr(0, days.find(' '));
}

}  // namespace

std::optional<int> UnitDiscountPercent(float price, int oldPrice) {
    // Without an old price there is nothing to divide by. Otherwise a price of 750 against an old
    // 1000 gives 100 - 75 = 25, and a price above the old one gives a negative percent.
    if (oldPrice == 0) return std::nullopt;
    return 100 - RoundToInt(price * 100.f / static_cast<float>(oldPrice));
}

void ProductCard::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("button", m_button);
    fields.Required("btnInfo", m_btnInfo);
}

void ProductCard::OnSetup(const KelParams& param) {
    using enum DonationType;
    auto product = UnpackEvent<ProductCardSetup>(param).product;
    // Without a product the card keeps what it showed before, and m_content stays as it was.
    if (!product) return;
    // The button carries the card's own index, so that a press on it can be matched to the same
    // card.
    m_button->View().index = View().index;
    m_content = std::move(product);
    const PurchasableItem& item = *m_content;

    if (item.animated) DrawAnimated();
    SetWidget("Title", item.Title());
    SetWidget("Text", "");
    View().ShowWidgetWithChildren("TitleIcon", item.IsMoney());
    // Out of the title's row as well, so that a title without an icon stands in the middle.
    if (KelWidget* icon = GetWidget("TitleIcon")) icon->Owner().SetActive(item.IsMoney());
    if (IsShop()) KelDebug::Log(KelDebug::Source::Temp, "contentSprite {0}", item.image);
    DrawPicture();
    DrawRibbonOrDiscount();
    // Has to come before the switch, because DrawPremium may hide this widget again.
    View().ShowWidget("Image", true);

    // Runs after the ribbon step, since a unit offer rewrites the ribbon's text. Types without a
    // step of their own only get their currency's icon beside the title.
    switch (item.type) {
    case Premium: DrawPremium(); break;
    case Kit: DrawKit(); break;
    case Units: DrawUnitOffer(); break;
    default: SetWidget("TitleIcon", m_tools->LoadSprite("Icon_" + EnumName(item.currencyContent.Type()))); break;
    }
    DrawPrice();
    if (IsShop()) DrawStorePrice();

    // A product with no sale time but a buyOfTimes of 0 or more takes neither branch, so its time
    // text is left alone.
    if (item.SaleTime() > 0) {
        TimeView().SetWidget(TimeWidget(), CountdownText(item.SaleTime()));
        if (IsShop()) View().ShowWidget("Timer", true);
        StartCountdown();
    } else if (item.buyOfTimes < 0) {
        TimeView().SetWidget(TimeWidget(), "");
        if (IsShop()) View().HideWidget("Timer", true);
    }
    DrawLabel();
}

KelView& ProductCard::TimeView() const {
    // The shop's countdown sits on the card itself, the bank's on the buy button. TimeWidget()
    // names the widget to match, so the two belong together.
    return IsShop() ? View() : m_button->View();
}

void ProductCard::StartCountdown() {
    // A kit with both a reset period and a sale time gets here twice in one setup; the flag makes
    // the second call do nothing.
    if (std::exchange(m_isTicking, true)) return;
    EnableUpdate(true);
}

void ProductCard::DrawRibbonOrDiscount() {
    using enum DonationType;
    const PurchasableItem& item = *m_content;
    const std::string plus = IsShop() ? "+" : "";
    // A ribbon wins over a discount: this branch returns, so a product with both shows only the
    // ribbon.
    if (item.hasRibbon) {
        std::string value = KelTools::CurrencyFormat(item.ribbonContent.Amount());
        SharedSprite icon;
        // A kit's ribbon amount is a percentage, so it gets a sign in place of a currency icon: 50
        // reads "50%" in the bank and "+50%" in the shop.
        if (item.type == Kit) {
            value += "%";
            icon = m_tools->EmptySprite();
            if (!IsShop()) GetWidget("RibbonValue")->SetPosX(8);
        } else {
            icon = m_tools->LoadSprite("Icon_" + EnumName(item.ribbonContent.Type()));
        }
        return SetRibbon("UI_Gratis", plus + value, icon, "Ribbon_Big");
    }
    if (!item.HasDiscount()) return;

    const bool isPremium = item.type == Premium;
    SetWidget("DiscountIcon", isPremium ? m_tools->EmptySprite() : m_tools->GetPriceIcon(item.discountContent.Type()));
    GetWidget("DiscountValue")->SetPosX(isPremium ? -20 : -90);
    std::string given = KelTools::CurrencyFormat(item.discountContent.Amount());
    if (isPremium) given += " " + KelTools::GetLocatizedDays(item.discountFullDays, false, true);
    SetWidget("DiscountValue", given);

    const Decimal bonus = item.ribbonContent.Amount();
    std::string value;
    // The bonus counts days for premium time and is a fraction for the other types, so 0.25 reads
    // "25%" in the bank and "+25%" in the shop. A bonus of 0 leaves the value empty, and SetRibbon
    // then draws a caption alone.
    if (bonus != 0) {
        value = isPremium ? KelTools::CurrencyFormat(bonus) + " " + KelTools::GetLocatizedDays(bonus.ToInt(), false, true)
                          : plus + std::to_string((bonus * 100).ToInt64()) + "%";
    }
    SetRibbon("UI_Gratis", value, m_tools->EmptySprite(), "Ribbon_Big_Red");
    if (!IsShop()) GetWidget("RibbonValue")->SetPosX(8);
    if (item.type != Actions) {
        View().ShowWidget("TitleCross", true);
        View().ShowWidget("Discount", true);
        if (!IsShop()) {
            KelWidget& title = *GetWidget("Title");
            const float fontSize = title.TextComp() ? title.TextComp()->FontSize() : 0;
            // The line's width is estimated from the title's length, not measured: a length of 10
            // at font size 45 gives 10 * 22 = 220 units. A title without a text component counts
            // as size 0 and gets no width.
            GetWidget("TitleCross")->SetSize({static_cast<float>(item.Title().size()) * std::floor(fontSize / 2), 4});
        }
    }
    m_button->View().ShowWidget("Ribbon", true);
}

void ProductCard::SetRibbon(const std::string& text, const std::string& value, const SharedSprite& icon,
                            const std::string& background) {
    SetWidget("RibbonValue", value);
    SetWidget("RibbonIcon", icon);
    if (!IsShop() && !background.empty()) SetWidget("Ribbon", m_tools->LoadSprite(background));
    // With no value beside it the caption gets the whole ribbon: its lower left anchor moves to
    // the corner, its font size is set to 45 and a general text replaces the one passed in, which
    // is then unused.
    if (value.empty()) {
        KelWidget& caption = *GetWidget("RibbonText");
        RectTransform& rect = caption.Rect();
        rect.SetAnchorMin({0, 0});
        rect.SetOffsetMin({0, 0});
        if (caption.TextComp()) caption.TextComp()->SetFontSize(kRibbonCaptionSize);
        SetWidget("RibbonText", "UI_Action");
        rect.SetOffsetMin({0, 6});
    } else {
        SetWidget("RibbonText", text);
    }
    View().ShowWidget("Ribbon", true);
}

void ProductCard::SetLimited(const std::string& key, const std::string& value) {
    if (value.empty()) return;
    SetWidget("LimitedText", m_localization->Localize(key) + ": " + value);
    View().ShowWidget("Limited", true);
}

void ProductCard::DrawPremium() {
    const PurchasableItem& item = *m_content;
    IsShop() ? m_btnInfo->Owner().SetActive(true) : m_btnInfo->View().Open();
    const std::string duration = PremiumDuration(item);
    KelWidget& first = *GetWidget("PremiumDigit1");
    // Each digit is a sprite of its own, so "30" draws prem_3 and prem_0. A single digit moves to
    // x 0 and the second widget is hidden, which also removes a digit left from an earlier setup.
    if (duration.size() >= 2) {
        View().SetWidget("PremiumDigit1", m_tools->LoadSprite(fmt::format("prem_{}", duration[0])), true);
        View().SetWidget("PremiumDigit2", m_tools->LoadSprite(fmt::format("prem_{}", duration[1])), true);
        View().ShowWidget("PremiumDigit2", true);
        PlaceDigits(first, true);
    } else if (!duration.empty()) {
        first.SetPosX(0);
        View().SetWidget("PremiumDigit1", m_tools->LoadSprite(fmt::format("prem_{}", duration[0])), true);
        View().HideWidget("PremiumDigit2", true);
        PlaceDigits(first, false);
    }
    // Only an animated bank card keeps the Image widget, emptied of its still picture. The others
    // hide it and show the premium background and the big icon instead.
    const bool isSheet = !IsShop() && item.animated;
    if (isSheet) {
        SetWidget("Image", m_tools->EmptySprite());
    } else {
        View().HideWidget("Image", true);
    }
    View().ShowWidgetWithChildren("PremiumBgr", !isSheet);
    View().ShowWidgetWithChildren("IconBig", !isSheet);
}

void ProductCard::DrawKit() {
    // The limit shows what is left to buy, not what was allowed: 5 allowed and 2 already bought
    // give 3.
    const PurchasableItem& item = *m_content;
    IsShop() ? m_btnInfo->Owner().SetActive(true) : m_btnInfo->View().Open();
    // A kit without a limit has nothing to count down.
    if (item.buyOfTimes >= 1) SetLimited("UI_Left", KelTools::CurrencyFormat(item.buyOfTimes - item.alreadyBuyOfTimes));
    // Only a kit with a reset period gets the limit lines on its button. The period picks the text
    // key: a buyOfTimes of 3 and a timeToReset of 7 read as "3" followed by the text of
    // UI_SpecOffer_Time_7.
    if (item.timeToReset <= 0) return;
    KelView& button = m_button->View();
    if (!IsShop()) {
        button.GetWidget("Text")->SetPosY(kShownCountdownY);
        button.GetWidget("Time")->SetPosY(kShownCountdownY);
    }
    button.ShowWidget("TextLimit", true);
    button.ShowWidget("TimeLimit", true);
    button.SetWidget("TextLimit", m_localization->Localize("UI_Limited"));
    button.SetWidget("TimeLimit", fmt::format("{} {}", item.buyOfTimes,
                                              m_localization->Localize(fmt::format("UI_SpecOffer_Time_{}", item.timeToReset))));
    StartCountdown();
}

void ProductCard::DrawStorePrice() {
    using enum DonationType;
    const PurchasableItem& item = *m_content;
    KelView& button = m_button->View();
    if (item.fakeInnap.empty()) {
        // A unit offer has already put its old price into this widget in DrawUnitOffer, which runs
        // earlier in the setup, so hiding it here would lose that price.
        if (item.type != Units) button.HideWidget("VOld", true);
        return;
    }
    button.ShowWidget("VOld", true);
    const PriceLabel old = PriceLabel::Of(*m_tools, item.fakeInnapPrice, item.fakePriceString);
    button.SetWidget("ValueOld", old.text);
    button.ShowWidgetWithChildren("OldIcon", old.icon != nullptr);
    if (old.icon) button.SetWidget("OldIcon", old.icon);
}

void ProductCard::UpdateEventHandler(KelUpdateType type) {
    if (type != KelUpdateType::Sec1 || !m_content) return;
    const int timer = m_content->SaleTime();
    TimeView().SetWidget(TimeWidget(), CountdownText(timer));
    if (timer >= 0 && m_content->buyOfTimes >= 0) return;
    TimeView().SetWidget(TimeWidget(), "");
    // The flag is cleared together with the updates so that a later setup can start the countdown
    // again; were it left set, StartCountdown would return at once.
    m_isTicking = false;
    EnableUpdate(false);
}

void ProductCard::OnChildClick(const KelViewEventArgs& e) {
    if (!m_content || e.Item() != KelItem::Button) return;
    OnPress(e);
}

void ProductCard::Buy() const {
    // Only announces the wish to buy; whoever handles the event has to find the product by this
    // id.
    m_pages->Event(KelEvent::BankBuyProductId, {m_content->stringID});
}

// The bank's card.

void ItemDonation::Describe(Fields& fields) {
    ProductCard::Describe(fields);
    fields.Optional("arss", m_arss);
    fields.Optional("bt", m_bt);
}

void ItemDonation::DrawAnimated() {
    using enum DonationType;
    static const OrderedMap<DonationType, std::string> kBackgrounds = {{Premium, "prem_package_background_anim"},
                                                                       {Silver, "silver_package_background_anim"},
                                                                       {Gold, "gold_package_background_anim"}};
    SetWidget("ImageBack", m_tools->LoadSprite(kBackgrounds.ValueOr(m_content->type, "")));
    // The logo is looked up by the product's image name with a suffix, so an image "gold_1" asks
    // for "gold_1_anim".
    SetWidget("ImageLogo", m_tools->LoadSprite(m_content->image + "_anim"));
    View().PlayAnimation(KelAnimationEvent::Custom3);
}

void ItemDonation::PlaceDigits(KelWidget& first, bool isPair) {
    // Other layouts keep the scale and height their template gives the digits. Here a pair shrinks
    // to 0.8 and sits at y 20, and a single digit returns to full size at y 10.
    if (!m_bt) return;
    first.SetScale(Vec2(isPair ? 0.8f : 1.f));
    first.SetPosY(isPair ? 20 : 10);
}

void ItemDonation::DrawPicture() {
    using enum DonationType;
    const bool isPremium = m_content->type == Premium;
    // The template may have no sheet animation. It is switched off as well as on, so a card set up
    // again with a still product does not go on playing it.
    if (m_arss) m_arss->Enable(isPremium && m_content->animated);
    // A premium product gets no picture here, because DrawPremium decides later what becomes of
    // the Image widget.
    if (!isPremium) SetWidget("Image", m_content->Sprite());
}

void ItemDonation::DrawUnitOffer() {
    SetWidget("Ribbon", m_tools->LoadSprite("Ribbon_Big_Red"));
    View().ShowWidget("RibbonCross", true);
    SetWidget("RibbonText", "UI_PremUnit_Sale");
    // The currency of the ribbon's content picks the wording: an offer in Exp reads as research,
    // one in another currency as a purchase.
    m_button->SetWidget("Text", m_content->ribbonContent.Type() == CurrencyType::Exp ? "UI_Research" : "UI_Buy");
}

void ItemDonation::DrawPrice() {
    using enum DonationType;
    KelView& button = m_button->View();
    // An offer of this type leads to another place instead of being bought, so its button bears a
    // caption without price or icon.
    if (m_content->type == Actions) {
        button.SetWidget("Text", "");
        button.SetWidget("Icon", m_tools->EmptySprite());
        button.GetWidget("Value")->SetPosX(0);
        button.SetWidget("Value", "UI_ProceedLower");
        return;
    }
    const PriceLabel price = PriceLabel::Of(*m_tools, m_content->price, m_content->priceString);
    button.SetWidget("Value", price.text);
    button.SetWidget("Icon", price.icon ? price.icon : m_tools->EmptySprite());
    // The text moves 32 units aside when an icon shares the line with it.
    button.GetWidget("Value")->SetPosX(price.icon ? -32 : 0);
}

void ItemDonation::DrawLabel() {
    const TypeProductLabel label = m_content->productLabel;
    // Hidden explicitly, since the card may still wear the badge of an earlier setup.
    if (label == TypeProductLabel::None) return View().HideWidget("BackgroundPopular", true);
    const bool isBest = label == TypeProductLabel::BestValue;
    View().ShowWidget("BackgroundPopular", true);
    SetWidget("BackgroundPopular", m_tools->LoadSprite(isBest ? "BestValue" : "MostPopular"));
    View().ShowWidget("TextLabel", true);
    SetWidget("TextLabel", isBest ? "UI_BestValue" : "UI_MostPopular");
}

void ItemDonation::OnPress(const KelViewEventArgs& e) {
    using enum DonationType;
    // The info button, and any button of a kit, stand for the card: the window opens the info panel or the kit.
    if (e.Sender().index == kInfoButton || e.IsFrom(*m_btnInfo) || m_content->type == Kit) return View().Click();
    // The event's flag tells the handler whether the image name contains "Decal"; no purchase is
    // raised.
    if (m_content->type == Actions) return m_pages->Event(KelEvent::BankSpecialTransition, {Contains(m_content->image, "Decal")});
    Buy();
}

// The shop's card.

void ItemShop::DrawPicture() {
    using enum DonationType;
    switch (m_content->type) {
    case Premium: return;
    // A unit offer is pictured by its unit, looked up by unitID, and not by the product's own
    // sprite.
    case Units: LoadEntitySpriteAsync(View(), "Image", EntityType::Unit, m_content->unitID, "Empty"); return;
    default: SetWidget("Image", m_content->Sprite()); return;
    }
}

void ItemShop::DrawUnitOffer() {
    const PurchasableItem& item = *m_content;
    SetWidget("RibbonText", m_localization->Localize("UI_Discount"));
    // For a unit offer ribbonContent holds the old price. If that is 0 there is no percent to
    // show, and the value widget is hidden rather than left with an old text.
    const std::optional<int> percent = UnitDiscountPercent(item.price.Amount().ToFloat(), item.ribbonContent.Amount().ToInt());
    if (percent) {
        SetWidget("RibbonValue", fmt::format("{}%", *percent));
    } else {
        View().HideWidget("RibbonValue", true);
    }
    KelView& button = m_button->View();
    button.ShowWidget("VOld", true);
    const PriceLabel old = PriceLabel::Of(*m_tools, item.ribbonContent, item.fakePriceString);
    button.SetWidget("ValueOld", old.text);
    button.ShowWidgetWithChildren("OldIcon", old.icon != nullptr);
    if (old.icon) button.SetWidget("OldIcon", old.icon);
}

void ItemShop::DrawPrice() {
    using enum DonationType;
    KelView& button = m_button->View();
    if (m_content->type == Actions) {
        button.SetWidget("Text", "");
        button.SetWidget("ValueIcon", m_tools->EmptySprite());
        button.SetWidget("ValueMain", "UI_ProceedLower");
        return;
    }
    const PriceLabel price = PriceLabel::Of(*m_tools, m_content->price, m_content->priceString);
    button.SetWidget("ValueMain", price.text);
    button.ShowWidgetWithChildren("ValueIcon", price.icon != nullptr);
    if (price.icon) button.SetWidget("ValueIcon", price.icon);
}

void ItemShop::DrawLabel() {
    // Both badges are set on each setup, so one left from an earlier product goes away.
    View().ShowWidgetWithChildren("BackgroundBest", m_content->productLabel == TypeProductLabel::BestValue);
    View().ShowWidgetWithChildren("BackgroundHot", m_content->productLabel == TypeProductLabel::MostPopular);
}

void ItemShop::OnPress(const KelViewEventArgs& e) {
    using enum DonationType;
    // A kit's buttons and the info button open the card's window or panel, and never buy by themselves.
    const bool isInfo = e.Sender().index == kInfoButton || e.IsFrom(*m_btnInfo);
    if (isInfo || m_content->type == Kit) return View().Click();
    if (m_content->type == Actions) return m_pages->Event(KelEvent::BankSpecialTransition, {Contains(m_content->image, "Decal")});
    if (m_content->type == Units) {
        // The interface is turned to the unit's type and faction before the purchase event goes
        // out. A unit that is not found leaves the filter alone, and the purchase is raised all
        // the same.
        if (const IUnitHangar* unit = m_mainData->GetUnitHangar(m_content->unitID)) {
            ui->SetCurrentEntityType(EntityType::Unit);
            ui->Filters().faction = unit->Bloc();
        }
    }
    Buy();
}

}  // namespace Orv
