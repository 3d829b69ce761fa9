/*
 * Places an element of the HUD and keeps it within its parent. Reset loads the record of the
 * element's type, or falls back on LoadDefaults, both on the first frame and when the registry
 * asks for it. Anchors, scale and size decide how far the element may move, so RecalculateMinMax
 * has to run after they change and before SetPos, which clamps to its result. Edits touch the
 * element alone until Apply writes the record.
 */
#include "game/hud/layout/ui_drag_item.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/ui_framework/core/kel_signals.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/theme.h"

namespace Orv {
namespace {

constexpr float kSmallestScale = 0.4f;
constexpr float kLargestScale = 3;
constexpr float kItemPercent = 100;

/// By `TextAnchor`. The upper row runs from right to left.
const Vec2 kCustomAnchors[] = {{1, 1}, {0.5f, 1}, {0, 1}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};
/// By `DragCorner`.
const Vec2 kCornerAnchors[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

Vec2 Clamped(Vec2 value, Vec2 min, Vec2 max) {
    return {Clamp(value.x, min.x, max.x), Clamp(value.y, min.y, max.y)};
}

}  // namespace

void UIDragItem::Describe(Fields& fields) {
    fields.Required("type", m_type);
    fields.Optional("isDemo", m_isDemo);
    fields.Optional("sizingType", m_sizingType);
    fields.Optional("customAnchor", m_customAnchor);
    fields.Optional("scaleMin", m_scaleMin);
    fields.Optional("scaleMax", m_scaleMax);
    fields.Optional("isScalable", m_isScalable);
    fields.Optional("isHideable", m_isHideable);
    fields.Optional("useSimpleScale", m_useSimpleScale);
    fields.Optional("defaultPos", m_defaultPos);
    fields.Optional("defaultSize", m_defaultSize);
    fields.Optional("defaultScale", m_defaultScale);
    fields.Optional("defaultAnchorMin", m_defaultAnchorMin);
    fields.Optional("defaultAnchorMax", m_defaultAnchorMax);
    fields.Optional("defaultAlpha", m_defaultAlpha);
}

void UIDragItem::Inject(Container& services) {
    services.Fill(m_store);
    m_world = &services.Get<World>();
}

void UIDragItem::OnCreated() {
    m_world->Get<DragItemRegistry>().AddSubscriber(*this);
    // Tightens the configured limits once. A simple scale takes x for both axes: 0.2 to 5 becomes
    // 0.4 to 3. Otherwise the limits are sides in canvas units, bounded by SmallestSide and the
    // parent's size.
    if (m_useSimpleScale) {
        m_scaleMin = Vec2(std::max(m_scaleMin.x, kSmallestScale));
        m_scaleMax = Vec2(std::min(m_scaleMax.x, kLargestScale));
    } else {
        m_scaleMin = glm::max(m_scaleMin, SmallestSide());
        m_scaleMax = glm::min(m_scaleMax, ParentSize());
    }
}

void UIDragItem::OnFirstFrame() {
    Reset();
    if (!m_customAnchor) return;
    const Vec2 anchor = kCustomAnchors[static_cast<int>(*m_customAnchor)];
    Rect().SetAnchors(anchor, anchor);
}

float UIDragItem::Alpha() const {
    return CanvasGroup().Alpha();
}

void UIDragItem::ChangeAlpha(float alpha) const {
    CanvasGroup().SetAlpha(alpha);
}

int UIDragItem::GetAlphaPercent() const {
    return ToInt(kItemPercent * Alpha());
}

int UIDragItem::GetSizePercent() const {
    // Measured on the width alone: 120 against a default of 80 gives 150.
    return ToInt(kItemPercent * Size().x / (m_useSimpleScale ? m_defaultScale : m_defaultSize).x);
}

Vec2 UIDragItem::SizePercentRange() const {
    const float base = (m_useSimpleScale ? m_defaultScale : m_defaultSize).x;
    // Limits of 40 and 200 with a default width of 80 give 50 and 250, the same measure as
    // GetSizePercent.
    return Vec2(m_scaleMin.x, m_scaleMax.x) * kItemPercent / base;
}

Vec2 UIDragItem::Size() const {
    return m_useSimpleScale ? Vec2(Owner().LocalScale()) : Rect().SizeDelta();
}

void UIDragItem::SetSize(Vec2 size) const {
    m_useSimpleScale ? Owner().SetLocalScale({size, 1}) : Rect().SetSizeDelta(size);
}

void UIDragItem::ChangeSizePercent(float percent) {
    KelDebug::Log(KelDebug::Source::Temp, "ChangeSizePercent {0} {1} {2} {3}", percent, m_useSimpleScale, m_scaleMin.x,
                  m_scaleMax.x);
    // Here percent is a fraction from 0 to 1. Limits of (50, 20) and (150, 60) at 0.5 give (100,
    // 40), which BothEqual turns into (100, 100).
    const Vec2 size = m_scaleMin + (m_scaleMax - m_scaleMin) * percent;
    Resize(m_sizingType == UIDragItemSizingType::BothEqual ? Vec2(size.x) : size);
}

void UIDragItem::ChangeSizeDelta(float delta) {
    // In simple scaling a delta of 2 takes a scale of 1 to 1.02 on both axes. Listeners hear
    // nothing when the sizing type forbids the change.
    if (Resize(m_useSimpleScale ? Vec2(Size().x + delta / kItemPercent) : Size() + delta)) OnChange.Emit();
}

bool UIDragItem::Resize(Vec2 size) {
    // A simple scale ignores the sizing type, which restricts the sides of the rectangle only.
    if (!m_useSimpleScale) {
        if (m_sizingType == UIDragItemSizingType::None) return false;
        if (m_sizingType == UIDragItemSizingType::HorizontalOnly) size.y = Size().y;
        if (m_sizingType == UIDragItemSizingType::VerticalOnly) size.x = Size().x;
    }
    KelDebug::Log(KelDebug::Source::Temp, m_useSimpleScale ? "SetScale {0} [{1}; {2}]" : "SetSize {0} {1} {2}", size, m_scaleMin,
                  m_scaleMax);
    SetSize(Clamped(size, m_scaleMin, m_scaleMax));
    // A new size changes the room left for moving. Setting the same position again pulls back an
    // element that has grown over the edge.
    RecalculateMinMax();
    SetPos(Rect().AnchoredPosition());
    DrawCross();
    return true;
}

Vec2 UIDragItem::ParentSize() const {
    return RectParent() && RectParent()->ParentRect() ? RectParent()->Size() : KelCommon::DeveloperResolution;
}

void UIDragItem::RecalculateMinMax() {
    const Vec2 size = Rect().SizeDelta() * Owner().LocalScale().x;
    // Along one axis, a size of 100 with pivot 0.5 in a parent of 1000 may move from 50 to 950 at
    // anchor 0, and from -950 to -50 at anchor 1.
    m_minXY = size * Rect().Pivot() - ParentSize() * Rect().AnchorMin();
    m_maxXY = m_minXY + ParentSize() - size;
}

void UIDragItem::SetPos(Vec2 position) const {
    Rect().SetAnchoredPosition(Clamped(position, m_minXY, m_maxXY));
}

void UIDragItem::ChangeAnchor(DragCorner corner) {
    const Vec2 anchor = kCornerAnchors[static_cast<int>(corner)];
    // Reads the old anchor before it is replaced. In a parent 1000 wide, 600 from anchor 0 becomes
    // 600 - 1000 = -400 from anchor 1, the same spot.
    Rect().SetAnchoredPosition(Rect().AnchoredPosition() + (Rect().AnchorMin() - anchor) * ParentSize());
    Rect().SetAnchors(anchor, anchor);
    // The old drag start and limits were measured from the old anchor, so both are taken anew.
    BeginDrag();
    RecalculateMinMax();
}

void UIDragItem::Show(bool isShown) {
    m_isHidden = !isShown;
    // The demo copy stays active under a cross, so the player can still select it and show it
    // again; a live element is switched off.
    m_isDemo ? DrawCross() : Owner().SetActive(isShown);
}

void UIDragItem::ShowSelected(bool isSelected) {
    SceneObject* outline = Owner().Find("Look/Outline");
    auto* image = outline ? outline->GetComponent<Graphic>() : nullptr;
    if (!image) return;
    // Kept once, before the accent colour is first applied, so that deselecting can restore it.
    if (!m_idleOutline) m_idleOutline = image->Color();
    image->SetColor(isSelected ? ThemeColor("accent") : *m_idleOutline);
}

void UIDragItem::DrawCross() const {
    const Vec2 size = Rect().Size();
    const float angle = std::trunc(std::atan2(size.y, size.x) * kRadToDeg);
    for (const auto& [name, turn] : {std::pair("Cross1", angle), std::pair("Cross2", -angle)}) {
        SceneObject* line = Owner().Find(name);
        if (!line) continue;
        RectTransform::Of(*line).SetSize(kHorizontal, std::trunc(Length(size)));
        line->SetLocalEulerAngles({0, 0, turn});
        line->SetActive(m_isHidden);
    }
}

void UIDragItem::LoadDefaults() {
    ChangeAlpha(m_defaultAlpha);
    Rect().SetAnchors(m_defaultAnchorMin, m_defaultAnchorMax);
    Owner().SetLocalScale({m_defaultScale, 1});
    Rect().SetSizeDelta(m_defaultSize);
    Show(true);
    // Needs the anchors, scale and size from above; the default position is then clamped to the
    // new limits.
    RecalculateMinMax();
    SetPos(m_defaultPos);
}

void UIDragItem::Apply() const {
    // Size is a scale or a rectangle's size depending on m_useSimpleScale, so a record is read
    // correctly only under the same setting.
    DragItemSettings{Rect().AnchoredPosition(), Rect().AnchorMin(), Size(), Alpha(), m_isHidden}.Save(*m_store, m_type);
}

void UIDragItem::Reset() {
    const auto stored = DragItemSettings::Load(*m_store, m_type);
    if (!stored) return LoadDefaults();
    Show(!stored->hide);
    Rect().SetAnchors(stored->anchor, stored->anchor);
    // A hidden demo copy keeps its stored alpha, since it remains visible in the editor.
    ChangeAlpha(stored->hide && !m_isDemo ? 0 : stored->alpha);
    if (!Approximately(stored->size, Vec2(0))) {
        KelDebug::Log(KelDebug::Source::Temp, "Size {0}, scale {1}", stored->size, Vec2(Owner().LocalScale()));
        SetSize(stored->size);
        // A step of zero keeps the size but sends it through Resize, which clamps it if the
        // element may be resized, and raises OnChange so that the editor's figures follow.
        ChangeSizeDelta(0);
    }
    RecalculateMinMax();
    SetPos(stored->position);
}

void DragItemRegistry::AddSubscriber(UIDragItem& item) {
    // Handles that have become null are dropped only when an element is added, so the other
    // methods check for null themselves.
    std::erase(m_items, nullptr);
    m_items.emplace_back(item);
}

bool DragItemRegistry::HasSubscriberOfType(UIDragItemType type) const {
    return std::ranges::any_of(m_items, [type](const auto& item) { return item && item->Type() == type; });
}

void DragItemRegistry::ResetAll() const {
    // Walks a copy, because an element created during a Reset would add itself to m_items and
    // invalidate the loop.
    for (const auto& item : std::vector(m_items)) {
        if (item && !item->IsDoomed()) item->Reset();
    }
}

}  // namespace Orv
