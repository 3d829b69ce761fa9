/*
 * Turns the player's input into changes of one selected element at a time. A press selects an
 * element and starts a drag; each frame then passes on the wheel and the pointer, while sliders,
 * arrows and the toggle act on the same element and do nothing to the layout before one is
 * selected. Edits stay on the elements until Apply writes their records. Teardown makes the
 * registered elements read the store again, so edits that were not applied are lost.
 */
#include "game/hud/layout/ui_drag_controller.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
namespace {

constexpr float kPercent = 100;
constexpr float kSizePerNotch = 2;  ///< Canvas units a notch of the wheel.

constexpr int kDefaultsButton = 111;
constexpr int kSaveButton = 112;
constexpr int kCancelButton = 113;
const std::pair<int, Vec2> kArrowButtons[] = {{11, {-1, 0}}, {12, {1, 0}}, {13, {0, 1}}, {14, {0, -1}}};

/// By `DragCorner`.
constexpr TextAnchor kCornerGuides[] = {TextAnchor::LowerLeft, TextAnchor::LowerRight, TextAnchor::UpperLeft,
                                        TextAnchor::UpperRight};

}  // namespace

void UIDragController::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("textSize", m_textSize);
    fields.Required("textAlpha", m_textAlpha);
    fields.Required("slider1", m_sizeSlider);
    fields.Required("slider2", m_alphaSlider);
    fields.Required("toggle", m_toggle);
    fields.Required("crossLinePrefab", m_crossLinePrefab);
    fields.Required("guides", m_guides);
}

void UIDragController::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_store);
    m_world = &services.Get<World>();
}

void UIDragController::OnStart() {
    m_items = Owner().GetComponentsInChildren<UIDragItem>();
    for (const auto& item : m_items) {
        // The names matter: UIDragItem::DrawCross finds the two lines by them.
        for (const char* name : {"Cross1", "Cross2"}) Instantiate(*m_crossLinePrefab, item->Owner()).SetName(name);
    }
    m_sizeSlider->valueChanged.Subscribe(*this, [this](float) {
        // ChangeSizePercent takes a fraction between the limits, not the slider's percentage. With
        // a range of 50 to 150, a knob at 100 passes 0.5.
        if (m_item) m_item->ChangeSizePercent(m_sizeSlider->NormalizedValue());
        OnSliderMoved();
    });
    m_alphaSlider->valueChanged.Subscribe(*this, [this](float percent) {
        if (m_item) m_item->ChangeAlpha(percent / kPercent);
        OnSliderMoved();
    });
}

void UIDragController::Teardown() {
    BKController::Teardown();
    m_world->Get<DragItemRegistry>().ResetAll();
}

void UIDragController::LoadDefaults() {
    for (const auto& item : m_items) item->LoadDefaults();
    // LoadDefaults emits no OnChange, so the controls have to be refreshed here.
    if (m_item) ShowValues();
}

void UIDragController::Apply() const {
    for (const auto& item : m_items) item->Apply();
    m_store->Save();
}

void UIDragController::Reset() const {
    for (const auto& item : m_items) item->Reset();
}

void UIDragController::OnChildMouseDown(const KelViewEventArgs& e) {
    // An arrow moves the element selected so far by one canvas unit; any other index matches no
    // arrow and moves nothing.
    Nudge(e.Index(), 1);
    if (auto* item = e.Sender().GetComponent<UIDragItem>()) Select(*item);
}

void UIDragController::OnChildMouseUp(const KelViewEventArgs&) {
    m_isDragging = false;
}

void UIDragController::OnChildSelect(const KelViewEventArgs& e, bool isSelected) {
    if (!m_item || !e.IsFrom(m_toggle)) return;
    m_item->Show(isSelected);
    OnItemShown(*m_item, isSelected);
}

void UIDragController::Nudge(int buttonIndex, float distance) const {
    for (const auto& [index, direction] : kArrowButtons) {
        if (m_item && index == buttonIndex) m_item->ShiftSimple(direction * distance);
    }
}

void UIDragController::Select(UIDragItem& item) {
    if (m_item) m_item->ShowSelected(false);
    m_item = item;
    item.ShowSelected(true);
    // The knob stands at the figure beside it: the slider runs over the element's own limits, in percent of its default size.
    const Vec2 range = item.SizePercentRange();
    m_sizeSlider->SetRange(range.x, range.y, false);
    // OnChange follows changes by steps, such as the wheel's. The sliders do not raise it and
    // refresh the labels through OnSliderMoved.
    m_itemChanges = item.OnChange.Subscribe([this] { ShowValues(); });
    m_toggle->Owner().SetActive(item.IsHideable());
    m_sizeSlider->Owner().SetActive(item.IsScalable());
    ShowValues();

    m_isDragging = true;
    // The pointer's start and the element's start from BeginDrag are a pair: Drag adds the
    // pointer's travel to the element's start, so both must be taken at the same moment.
    m_startDragPos = m_keys->Pointer();
    item.BeginDrag();
    // Without this the first Drag would compare with the quarter left by an earlier selection and
    // could change the anchor although the pointer crossed nothing.
    UpdateCorner(m_startDragPos);
    UpdateGuide();
}

void UIDragController::ShowValues() const {
    m_sizeSlider->SetValue(static_cast<float>(m_item->GetSizePercent()), false);
    m_alphaSlider->SetValue(m_item->Alpha() * kPercent, false);
    m_toggle->View().SelectIf(m_item->Shown());
    ShowLabels();
}

void UIDragController::ShowLabels() const {
    m_textSize->SetContent(fmt::format("{}%", m_item->GetSizePercent()));
    m_textAlpha->SetContent(fmt::format("{}%", m_item->GetAlphaPercent()));
}

void UIDragController::OnSliderMoved() const {
    if (m_item) ShowLabels();
    m_tools->PlaySound(sound);
}

void UIDragController::OnFrame() {
    if (!m_item) return;
    const auto& input = *m_keys;
    // One notch adds 2 canvas units to the size, or 0.02 to the scale of an element that is simply
    // scaled.
    if (input.Scroll().y != 0) m_item->ChangeSizeDelta(input.Scroll().y * kSizePerNotch);
    if (m_isDragging) Drag(input.Pointer());
}

void UIDragController::Drag(Vec2 pointer) {
    // In canvas units, so that the element stays under the pointer on a screen of any size.
    m_item->Shift(Rect().ScreenToLocal(pointer) - Rect().ScreenToLocal(m_startDragPos));
    const DragCorner before = m_corner;
    UpdateCorner(pointer);
    if (m_item->CustomAnchor() || m_corner == before) return;
    // ChangeAnchor restarts the element's side of the drag, so the pointer's side restarts too.
    // Otherwise the distance already travelled would be added a second time on the next frame.
    m_startDragPos = pointer;
    m_item->ChangeAnchor(m_corner);
    UpdateGuide();
}

void UIDragController::UpdateCorner(Vec2 pointer) {
    const Vec2 offset = pointer - Rect().ScreenRect().Center();
    // A pointer exactly on a centre line belongs to no quarter, so the last one stays.
    if (offset.x == 0 || offset.y == 0) return;
    using enum DragCorner;
    // With the centre at (960, 540), a pointer at (100, 900) has the offset (-860, 360) and gives
    // TL.
    m_corner = offset.y < 0 ? (offset.x < 0 ? BL : BR) : (offset.x < 0 ? TL : TR);
}

void UIDragController::UpdateGuide() const {
    const TextAnchor shown = m_item->CustomAnchor().value_or(kCornerGuides[static_cast<int>(m_corner)]);
    for (const auto& [anchor, guide] : m_guides) guide->SetActive(anchor == shown);
}

void WndBattleDrag::Describe(Fields& fields) {
    UIDragController::Describe(fields);
    fields.Required("btnGrenadeToggle", m_btnGrenadeToggle);
    fields.Required("btnGrenadeDop", m_btnGrenadeDop);
}

void WndBattleDrag::OnItemShown(const UIDragItem& item, bool isShown) {
    // The two elements exclude each other: showing one hides its counterpart. Show is called on
    // the item itself and does not come back through OnItemShown, so the calls cannot loop.
    if (m_btnGrenadeToggle == &item) m_btnGrenadeDop->Show(!isShown);
    if (m_btnGrenadeDop == &item) m_btnGrenadeToggle->Show(!isShown);
}

void WndBattleDrag::OnChildClick(const KelViewEventArgs& e) {
    // Restoring the defaults neither stores them nor closes the editor; the player still has to
    // save or cancel.
    if (e.Index() == kDefaultsButton) return LoadDefaults();
    if (e.Index() != kSaveButton && e.Index() != kCancelButton) return;
    // Has to precede the event that ends the customization, so that the store and the elements are
    // settled by then.
    e.Index() == kSaveButton ? Apply() : Reset();
    KelGUI::Event(KelEvent::ShowCustomization, {false});
}

}  // namespace Orv
