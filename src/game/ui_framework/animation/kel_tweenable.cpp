/*
 * Applies one animation step to a rectangle or a graphic, either directly or as tweens in a
 * sequence. Play settles the end value first and then goes to ApplyAtOnce or CreateTween, which
 * reach the target through Read and Write, except that a spin tween is left to DOLocalRotate.
 * Values travel as a Vec4 whose meaning depends on the step's type.
 */
#include "game/ui_framework/animation/kel_tweenable.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_random.h"

namespace Orv {
namespace {

using Type = KelAnimation::Type;
using Item = KelAnimation::Item;

constexpr float kShortestTween = 0.001f;  ///< Seconds.

// An absolute step picks from startValue towards newValue, a relative one from zero: start 2 and
// new 5 ask for a random part of 3 and add it to 2. Spin ignores startValue, and a colour's alpha
// is not randomised.
Vec4 RandomValue(const Item& step) {
    const auto between = [&](int axis, bool bothSigns = false) {
        const float from = step.relative ? 0 : step.startValue[axis];
        return from + KelTools::GetRandomF(step.newValue[axis] - from, bothSigns && step.relative);
    };
    const auto upTo = [&](int axis) { return KelTools::GetRandomF(step.newValue[axis]); };
    switch (step.type) {
    case Type::Alpha: return {between(0), 0, 0, 0};
    case Type::Scale:
    case Type::Move: return {between(0, step.rNegative), between(1, step.rNegative), 0, 0};
    case Type::Spin: return {upTo(0), upTo(1), upTo(2), 0};
    case Type::Color: return {between(0), between(1), between(2), step.relative ? 0 : step.startValue.w};
    default: return step.newValue;
    }
}

Vec4 EndValue(const Item& step) {
    const Vec4 value = step.random ? RandomValue(step) : step.newValue;
    // The sign is drawn once for the whole value, so all axes flip together, even when the value
    // itself is not random.
    return step.rNegative && KelTools::_50x50() ? -value : value;
}

}  // namespace

KelTweenable::KelTweenable(Graphic& graphic) : m_rect(graphic.Rect()), m_graphic(graphic) {}

bool KelTweenable::Takes(Type type) const {
    return type != Type::Preset && (m_graphic || (type != Type::Color && type != Type::Size));
}

CanvasGroup* KelTweenable::Group() const {
    // For a bare rectangle, even reading the alpha adds a CanvasGroup if there is none.
    return m_graphic ? m_rect->GetParts().group.Get() : &Owner().GetOrAddComponent<CanvasGroup>();
}

// Colour needs a graphic, so Takes has to be asked first, as Play does.
Vec4 KelTweenable::Read(Type type) const {
    switch (type) {
    case Type::Alpha: return Item::ParseV4(Group() ? Group()->Alpha() : m_graphic->Alpha());
    case Type::Scale: return {Owner().LocalScale(), 0};
    case Type::Move: return {m_rect->AnchoredPosition(), 0, 0};
    case Type::Spin: return {Owner().LocalEulerAngles(), 0};
    case Type::Color: return Item::ParseV4(m_graphic->Color());
    case Type::Size: return {m_rect->SizeDelta(), 0, 0};
    default: return Vec4(0);
    }
}

void KelTweenable::Write(Type type, Vec4 value) const {
    switch (type) {
    case Type::Alpha: return Group() ? Group()->SetAlpha(value.x) : m_graphic->SetAlpha(value.x);
    case Type::Scale: return Owner().SetLocalScale({value.x, value.y, 1});
    case Type::Move: return m_rect->SetAnchoredPosition(Vec2(value));
    case Type::Spin: return Owner().SetLocalEulerAngles(Vec3(value));
    case Type::Color: return m_graphic->SetColor(Item::ParseColor(value));
    case Type::Size: return m_rect->SetSizeDelta(Vec2(value));
    default: return;
    }
}

void KelTweenable::Play(const Item& step, bool mustWait, const std::function<int()>& sequence) const {
    if (!Takes(step.type)) return;
    const float time = step.time + (step.rndTime > 0 ? KelTools::GetRandomF(step.rndTime) : 0);
    // Drawn once, so that every forward loop heads for the same random value.
    const Vec4 end = EndValue(step);
    if (!mustWait && time == 0 && step.delay == 0 && step.indexBasedDelay == 0) return ApplyAtOnce(step, end);

    ITweenAnimation& tweens = KelGUI::TweenService();
    const int id = sequence();
    // A delay of 0.1 with 0.05 per index makes the step at index 3 wait 0.25.
    tweens.AppendInterval(id, step.delay + step.indexBasedDelay * static_cast<float>(step.IBDIndex));
    const int loops = std::max(step.loops, 1);
    // The loops share the step's time: 1.2 over 3 loops gives 0.4 each, going to the end, back to
    // startValue and to the end again.
    const float duration = (time == 0 ? kShortestTween : time) / static_cast<float>(loops);
    for (int loop = 0; loop < loops; ++loop) {
        const bool isBack = loop % 2 == 1;
        tweens.Append(id, CreateTween(step, isBack ? step.startValue : end, step.relative && !isBack, duration));
    }
}

void KelTweenable::ApplyAtOnce(const Item& step, Vec4 value) const {
    // A graphic's own colour or alpha takes the value as it stands, even in a relative step.
    const bool isOwnColor = step.type == Type::Color || (step.type == Type::Alpha && !Group());
    Write(step.type, step.relative && !isOwnColor ? Read(step.type) + value : value);
}

int KelTweenable::CreateTween(const Item& step, Vec4 value, bool relative, float duration) const {
    ITweenAnimation& tweens = KelGUI::TweenService();
    // Both callbacks hold a copy of this object, because PlaySet plays through a temporary that is
    // gone before the tween runs.
    const auto read = std::bind_front(&KelTweenable::Read, *this, step.type);
    const auto write = std::bind_front(&KelTweenable::Write, *this, step.type);
    const int id =
        step.type == Type::Spin ? tweens.DOLocalRotate(Owner(), Vec3(value), duration) : tweens.To(read, write, value, duration);
    tweens.SetRelative(id, relative);
    tweens.SetEase(id, step.ease);
    return id;
}

}  // namespace Orv
