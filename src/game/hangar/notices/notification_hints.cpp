/*
 * Fills, sizes and closes two hangar pop-ups: a two-line toast and a bubble whose arrow sits at a
 * button. In both, OnSetup stores the content, Init fills the widgets and starts Fit, and Fit
 * sizes the window a frame later from the measured text. The bubble's Fit ends by placing the
 * arrow, which depends on the layout being done. When a window's own Open animation completes, a
 * timer is started that hides it.
 */
#include "game/hangar/notices/notification_hints.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

constexpr float kShownSeconds = 4;
constexpr float kMiniPadding = 140;
constexpr float kMiniHeight = 120;  ///< Canvas units.
constexpr float kPointerPadding = 40;
constexpr float kPointerHeight = 180;  ///< Canvas units.
constexpr float kLongTextWidth = 700;  ///< Canvas units.

/// Where the arrow of a hint goes on its target.
struct PointerPlace {
    // The key that PointAtTarget looks up; the first row with the hint's type is used.
    NPointerType type;
    KelItem item;
    int index;
    const char* arrow;
    // Anchor is the point on the target, pivot the point on the arrow, and position the gap
    // between them. For Chat, the middle of the arrow's right edge lands 50 units left of the
    // middle of the button's left edge.
    Vec2 anchor;
    Vec2 pivot;
    Vec2 position;
};

constexpr PointerPlace kPlaces[] = {
    {NPointerType::Decal, KelItem::EquipGroup, 0, "ArrowB", {0.5f, 1}, {0.5f, 0}, {0, 80}},
    {NPointerType::Gear, KelItem::EquipGroup, 3, "ArrowB", {0.5f, 1}, {0.5f, 0}, {0, 80}},
    {NPointerType::Camouflage, KelItem::EquipGroup, 0, "ArrowB", {0.5f, 1}, {0.5f, 0}, {0, 80}},
    {NPointerType::Ammunition, KelItem::EquipGroup, 2, "ArrowB", {0.5f, 1}, {0.5f, 0}, {0, 80}},
    {NPointerType::Equipment, KelItem::EquipGroup, 1, "ArrowB", {0.5f, 1}, {0.5f, 0}, {0, 80}},
    {NPointerType::Chat, KelItem::ButtonChat, KelController::kAnyIndex, "ArrowR", {0, 0.5f}, {1, 0.5f}, {-50, 0}},
    {NPointerType::Rating, KelItem::ButtonRating, KelController::kAnyIndex, "ArrowL", {1, 0.5f}, {0, 0.5f}, {50, 0}},
};

// Yields 0 when the widget or its text component is absent, so a caller is left with its padding
// alone.
float TextWidth(const KelController& owner, const std::string& name) {
    const KelWidget* widget = owner.GetWidget(name);
    return widget && widget->TextComp() ? widget->TextComp()->PreferredWidth() : 0;
}

// The delayed action captures only the window's id, not a reference to the window.
void HideLater(BKController& window, KelWindow id) {
    window.DelayedAction(kShownSeconds, [id] { KelGUI::Hide({id}); });
}

}  // namespace

void WndNotificationMini::OnSetup(const KelParams& param) {
    // A setup without a notice leaves the previous content in place, so m_content never goes from
    // set to null.
    if (auto content = UnpackEvent<NotificationMiniSetup>(param).notice) m_content = std::move(content);
}

void WndNotificationMini::Init() {
    // One place after the hangar among the windows, so that the toast comes directly over it and
    // not over everything else.
    if (m_pages->WindowExists(KelWindow::Hangar))
        m_pages->SetWindowSiblingIndex(KelWindow::NotificationMini, m_pages->GetWindowSiblingIndex(KelWindow::Hangar) + 1);
    if (!m_content) return;
    SetWidget("Text1", m_content->Text1());
    SetWidget("Text2", m_content->Text2());
    if (m_content->Sprite()) SetWidget("Image", m_content->Sprite());
    Start(Fit());
}

// The wait for the next frame lets the texts set in Init reach the layout before they are
// measured. The wider line decides: widths of 300 and 420 give 420 + 140 = 560 by 120.
Routine WndNotificationMini::Fit() {
    co_await NextFrame();
    Rect().ForceLayout();
    Rect().SetSizeDelta({std::max(TextWidth(*this, "Text1"), TextWidth(*this, "Text2")) + kMiniPadding, kMiniHeight});
}

void WndNotificationMini::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    // Animations of other controllers are reported here too, hence the check that the window
    // itself has opened.
    if (&controller == this && e == KelAnimationEvent::Open) HideLater(*this, KelWindow::NotificationMini);
}

void WndNotificationPointer::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("widget", m_widget);
}

void WndNotificationPointer::OnSetup(const KelParams& param) {
    if (auto content = UnpackEvent<NotificationPointerSetup>(param).hint) m_content = std::move(content);
}

void WndNotificationPointer::Init() {
    if (m_pages->WindowExists(KelWindow::PanelBot))
        m_pages->SetWindowSiblingIndex(KelWindow::NotificationPointer, m_pages->GetWindowSiblingIndex(KelWindow::PanelBot) + 1);
    if (!m_content) return;
    SetWidget("Text", m_content->Text());
    KelWidget* text = GetWidget("Text");
    // The wider box must be set before Fit measures it. A text of exactly 70 characters keeps the
    // layout's width, one of 71 gets 700; the height stays.
    if (text && TextLength(m_content->Text()) > kLongText) text->Rect().SetSizeDelta({kLongTextWidth, text->Size().y});
    Start(Fit());
}

Routine WndNotificationPointer::Fit() {
    co_await NextFrame();
    Rect().ForceLayout();
    const KelWidget* text = GetWidget("Text");
    // The preferred width can exceed the box when the text wraps, so the smaller of the two
    // counts. A box of 700 with a preferred width of 1400 gives 740; a box of 500 with 260 gives
    // 300.
    const float width = (text ? std::min(text->Size().x, TextWidth(*this, "Text")) : 0) + kPointerPadding;
    Rect().SetSizeDelta({width, Rect().SizeDelta().y});
    // The Open animation is handed the same measured width, so it has to be set after the
    // measurement.
    View().SetAnimationValue(KelAnimationEvent::Open, 1, Vec4(width, kPointerHeight, 0, 0));
    PointAtTarget();
}

// Fit calls this only after Init has found content, so m_content is set. Without a row for the
// type or a controller for the target, no arrow is shown.
void WndNotificationPointer::PointAtTarget() {
    const auto place = std::ranges::find(kPlaces, m_content->Type(), &PointerPlace::type);
    if (place == std::end(kPlaces)) return;
    KelController* target = KelGUI::GetController(place->item, place->index);
    if (!target) return;
    RectTransform& arrow = *m_widget;
    SceneObject& home = *arrow.Owner().Parent();
    // The arrow becomes a child of the target for a moment, so that anchors and position are
    // reckoned from the button's rectangle.
    arrow.Owner().SetParent(&target->Owner(), Keep::LocalPose);
    arrow.SetAnchorMin(place->anchor);
    arrow.SetAnchorMax(place->anchor);
    arrow.SetPivot(place->pivot);
    arrow.SetAnchoredPosition(place->position);
    // Layout has to run while the arrow is still under the target; the world pose kept by the next
    // step would otherwise be the one from before the move.
    m_canvasSystem->Layout();
    arrow.Owner().SetParent(&home, Keep::WorldPose);
    View().ShowWidget(place->arrow, true);
}

void WndNotificationPointer::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    if (&controller == this && e == KelAnimationEvent::Open) HideLater(*this, KelWindow::NotificationPointer);
}

}  // namespace Orv
