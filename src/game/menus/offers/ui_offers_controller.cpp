/*
 * Keeps a horizontal strip of sale offers in step with a row of circles and the handle that marks
 * the current one. UpdateUI rebuilds the offers with their copied pages and circles, at Initialize
 * and on the two sale events. From then on OnFrame lets FollowStrip derive m_current from where
 * the strip stands, whether a drag or a slide moved it, and starts a slide when the page's time is
 * up or the strip rests between pages. m_scrollTween marks a slide under way and holds back both
 * the timer and further slides. Page i is expected at x = -m_width * i.
 */
#include "game/menus/offers/ui_offers_controller.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/contracts/economy/i_ui_bank_item.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
namespace {

constexpr float kScrollSeconds = 0.6f;
constexpr float kHandleSeconds = 0.2f;
constexpr float kSnapFrom = 2;  ///< Units off a page.

/// Adds and destroys copies of the first object until `count` are shown. The first itself is only hidden.
void KeepCopies(std::vector<Handle<SceneObject>>& objects, std::size_t count) {
    // Refers to the object and not to the vector's element, so it stays valid when the vector
    // grows.
    SceneObject& original = *objects.front();
    while (objects.size() < count) objects.emplace_back(Clone(original, original.Parent()));
    // The first object is the source of the copies and is never removed. Going from 4 offers to 2
    // destroys the last two objects; going to 0 leaves the first one, hidden.
    for (; objects.size() > std::max<std::size_t>(count, 1); objects.pop_back()) {
        objects.back()->SetActive(false);
        objects.back()->Destroy();
    }
    original.SetActive(count > 0);
}

void Fill(const IScreenTools& tools, const KelController& page, const HangarOffer& offer) {
    const SharedSprite picture = tools.LoadResourceSprite(offer.picture);
    page.SetWidget("Image", picture ? picture : tools.LoadResourceSprite("Logo"));
    page.SetWidget("Title", offer.title);
    page.SetWidget("Subtitle", offer.subTitle);
    page.SetWidget("Description", offer.description);
}

}  // namespace

BankItems KitsOnSale(const IBank& bank) {
    // Works on a copy, so the bank's own list keeps its other types.
    BankItems kits = bank.SaleItems();
    std::erase_if(kits, [](const auto& item) { return item->Type() != DonationType::Kit; });
    return kits;
}

void UIOffersController::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("autoChangeTime", m_autoChangeTime);
    fields.Required("offerPrefab", m_pages.front());
    fields.Required("circlePrefab", m_circles.front());
    fields.Required("contentRect", m_content);
    fields.Required("handle", m_handle);
}

void UIOffersController::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_bank);
    m_inputDevices = &services.Get<Input>();
}

void UIOffersController::Initialize() {
    EnableEvents();
    UpdateUI();
}

std::string UIOffersController::CurrentID() const {
    return m_offers.empty() || !m_offers[m_current].kit ? "" : m_offers[m_current].kit->StringID();
}

void UIOffersController::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::DiscountExpired || e == KelEvent::FullScreenSale) UpdateUI();
}

void UIOffersController::CollectOffers() {
    m_offers.clear();
    // The timed sale comes first and has no kit, which is how CurrentID and UpdateTime tell it
    // from the rest.
    if (ui->SaleMinTime() > 0) m_offers.push_back({.picture = "main_screen_action"});
    for (const auto& kit : KitsOnSale(*m_bank)) m_offers.push_back({kit->Title(), kit->Name(), "", kit->MiniIcon(), kit});
}

void UIOffersController::UpdateUI() {
    CollectOffers();
    m_width = ToInt(Rect().Width());
    m_current = 0;
    KeepCopies(m_pages, m_offers.size());
    KeepCopies(m_circles, m_offers.size());
    for (std::size_t i = 0; i < m_offers.size(); ++i) {
        Fill(*m_tools, *m_pages[i]->GetComponent<KelController>(), m_offers[i]);
        m_circles[i]->SetName(fmt::format("Circle_{}", i));
    }
    // CircleX(0) is read below, so the layout has to be settled after the circles are copied and
    // before the handle is placed.
    Rect().ForceLayout();
    m_handle->Owner().SetSiblingIndex(m_handle->Owner().Parent()->ChildCount());
    m_handle->Owner().SetActive(!m_offers.empty());
    EnableUpdate(!m_offers.empty());
    CanvasGroup().SetTakesPointer(!m_offers.empty());
    // Leaving here also keeps UpdateTime from indexing an empty list; the one-second update is off
    // for the same reason.
    if (m_offers.empty()) return View().Close();
    View().Open();
    m_handle->SetLocalPosition({CircleX(0), m_handle->LocalPosition().y});
    UpdateTime();
}

void UIOffersController::UpdateEventHandler(KelUpdateType type) {
    if (type == KelUpdateType::Sec1) UpdateTime();
}

void UIOffersController::UpdateTime() {
    const auto& kit = m_offers[m_current].kit;
    const int seconds = kit ? kit->SaleTime() : ui->SaleMinTime();
    // An ended timed sale closes the strip only when it is the sole offer. Beside kits its page
    // stays and reads zero until the next rebuild.
    if (!kit && seconds < 1 && m_offers.size() == 1) View().Close();
    SetWidget("Time", KelTools::GetDigitTimeString(std::max(seconds, 0), 4, true, true));
}

void UIOffersController::OnViewMouseDown(const KelViewEventArgs& e) {
    BKController::OnViewMouseDown(e);
    // A press stops the slide so that the strip can be dragged. Clearing the id lets OnFrame align
    // the strip again after the release.
    TweenService().Kill(std::exchange(m_scrollTween, kNone));
}

void UIOffersController::OnFrame() {
    if (m_offers.empty() || m_width <= 0) return;
    FollowStrip();
    if (m_inputDevices->IsHeld(Key::MouseLeft) || m_scrollTween != kNone) return;
    m_time += Time::Delta();
    // The remainder wraps the strip round: with 3 offers, page 2 is followed by (2 + 1) % 3 = 0.
    const int page = m_time > m_autoChangeTime ? (m_current + 1) % static_cast<int>(m_offers.size()) : m_current;
    const auto x = static_cast<float>(-m_width * page);
    // A strip less than 2 units off its page is left alone, so a settled one doesn't start a new
    // slide on each frame.
    if (m_time > m_autoChangeTime || std::abs(m_content->AnchoredPosition().x - x) >= kSnapFrom) ScrollToPosition(x);
}

void UIOffersController::FollowStrip() {
    const int last = static_cast<int>(m_offers.size()) - 1;
    const float halfPage = static_cast<float>(m_width) / 2;
    // Picks the page that covers the middle of the view. With a width of 800, a strip at -500
    // gives (400 + 500) / 800 = 1.125 and page 1, while -300 gives 0.875 and page 0. The clamp
    // keeps drags past either end on the first or last page.
    const int page = std::clamp(ToInt((halfPage - m_content->AnchoredPosition().x) / static_cast<float>(m_width)), 0, last);
    if (std::exchange(m_current, page) == page) return;
    TweenService().Kill(m_handleTween);
    // The circle is known by its local position but the slide moves the anchored one, so only the
    // difference between the two local positions is carried over.
    const Vec2 shift(CircleX(page) - m_handle->LocalPosition().x, 0);
    m_handleTween = Slide(*m_handle, m_handle->AnchoredPosition() + shift, kHandleSeconds, Ease::OutBack);
    UpdateTime();
}

float UIOffersController::CircleX(int page) const {
    return RectTransform::Of(*m_circles[page]).LocalPosition().x;
}

void UIOffersController::ScrollToPosition(float x) {
    // Restarted for a slide after a drag as well, so the page it lands on gets its full time.
    m_time = 0;
    m_scrollTween = Slide(*m_content, {x, 0}, kScrollSeconds, Ease::OutQuart);
    TweenService().OnComplete(m_scrollTween, [this] { m_scrollTween = kNone; });
}

int UIOffersController::Slide(RectTransform& rect, Vec2 target, float seconds, Ease ease) {
    // Both accessors hold the rect by reference, so it has to outlive the slide.
    const int slide = TweenService().To<Vec2>([&rect] { return rect.AnchoredPosition(); },
                                              [&rect](Vec2 position) { rect.SetAnchoredPosition(position); }, target, seconds);
    TweenService().SetEase(slide, ease);
    return AddTween(slide);
}

}  // namespace Orv
