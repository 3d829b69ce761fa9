/*
 * Lays out and animates the tabs of a strip. Set-up applies the strip's values, then places icon
 * and text as one centred group; later Resize and Move tween the width and position, each with its
 * own running tween. The rating's tab shares the basic set-up and adds a place and its change.
 */
#include "game/ui_layer/widgets/item_tab.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {
namespace {

constexpr float kResizeSeconds = 0.3f;
constexpr float kMoveSeconds = 0.4f;
constexpr int kNoPlace = -1;

/// What every kind of tab takes from its strip.
void SetUpTab(const BKController& tab, const TabSetup& setup) {
    if (setup.index) tab.View().index = *setup.index;
    if (setup.text) tab.SetWidget("Text", *setup.text);
    if (setup.size) tab.Rect().SetSize(*setup.size);
}

}  // namespace

void ItemTab::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("offset", m_offset);
    fields.Optional("spacing", m_spacing);
    fields.Optional("onlyCenteredText", m_onlyCenteredText);
}

void ItemTab::OnSetup(const KelParams& param) {
    const auto setup = UnpackEvent<TabSetup>(param);
    // Must precede the rest: the fallback width below and the text's preferred width both depend
    // on what it sets.
    SetUpTab(*this, setup);
    m_sizes = setup.sizes;
    // Equal limits make Resize keep the tab at its present width, selected or not.
    if (!m_sizes) m_sizes = std::make_shared<Clamper>(Rect().Width(), Rect().Width(), Rect().Width());
    if (!m_onlyCenteredText) SetWidget("Icon", setup.icon);
    PlaceIconAndText();
}

void ItemTab::PlaceIconAndText() {
    KelWidget& text = *GetWidget("Text");
    const float iconWidth = m_onlyCenteredText ? 0 : GetWidget("Icon")->Size().x;
    // A width of 200, spacing 10, offset 20 and an icon of 40 leave 200 - 10 - 40 - 40 = 110 for
    // the text, which is cut to that if longer.
    const float room = m_sizes->Current() - m_spacing - 2 * m_offset - iconWidth;
    const float textWidth = std::min(std::ceil(text.TextComp()->PreferredWidth()), room);
    const float total = iconWidth + m_spacing + textWidth;
    text.SetSize({textWidth, text.Size().y});
    // The text's left edge, from the tab's centre. With an icon of 40, spacing 10 and text of 80
    // the group is 130 wide and starts at -65, so the text starts at 40 - 65 + 10 = -15.
    text.SetPosX(m_onlyCenteredText ? 0 : iconWidth - total / 2 + m_spacing);
    // The icon's centre in the same group: (40 - 130) / 2 = -45.
    View().SetAnimationValue(KelAnimationEvent::Select, KelAnimation::Type::Move, {(iconWidth - total) / 2, 0, 0, 0});
}

void ItemTab::Resize(bool selected) {
    // Before set-up there are no widths to go to.
    if (!m_sizes) return;
    // The maximum caps both states: a current width of 200 with a maximum of 180 gives 180.
    Replace(m_tweenSize, TweenService().To<float>(
                             [this] { return Rect().Width(); }, [this](float width) { Rect().SetSize(kHorizontal, width); },
                             std::min(selected ? m_sizes->Current() : m_sizes->Min(), m_sizes->Max()), kResizeSeconds));
    EnableWidget("Text", selected);
}

void ItemTab::Move(float x) {
    Replace(m_tweenMove, TweenService().To<Vec2>([this] { return Rect().AnchoredPosition(); },
                                                 [this](Vec2 position) { SetPositionSimple(position); }, {x, 0}, kMoveSeconds));
}

void ItemTab::Replace(int& running, int tween) {
    // The old tween goes first, as two at once would pull the same width or position different
    // ways.
    TweenService().Kill(running);
    TweenService().SetEase(tween, TweenEase::OutCubic);
    running = AddTween(tween);
}

void ItemTabRating::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("placeLose", m_placeLose);
}

void ItemTabRating::OnSetup(const KelParams& param) {
    SetUpTab(*this, UnpackEvent<TabSetup>(param));
}

void ItemTabRating::Set(const KelParams& param) {
    const auto rating = UnpackEvent<TabRatingSetup>(param);
    View().index = rating.index;
    const int place = rating.place;
    // Without a place the change counts as 0, which also clears its text and hides both arrows.
    // Place 3 with change -2 shows "#3", "2" and the red arrow.
    const int change = place == kNoPlace ? 0 : rating.change;
    SetWidget("Value", place == kNoPlace ? "" : fmt::format("#{}", place));
    SetWidget("Change", change == 0 ? "" : std::to_string(std::abs(change)));
    EnableWidget("Arrow", change > 0);
    EnableWidget("ArrowRed", change < 0);
    // Read once, before the line below can recolour the widget; a later reading could return the
    // losing colour.
    if (!m_placeGain) m_placeGain = GetWidget("Change")->Color();
    SetWidget("Change", change < 0 ? m_placeLose : *m_placeGain);
}

}  // namespace Orv
