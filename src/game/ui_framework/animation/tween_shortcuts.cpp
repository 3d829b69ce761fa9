/*
 * Builds the tween service's shortcuts from its basic operations. Moves and scales pair a Property
 * with Change or ChangeAxis, rotations use RotationTween, and records of four floats are passed on
 * as a Vec4. Shortcuts that act on an object or a scroll view go through OwnedBy, which makes it
 * the tween's target. Their callbacks refer to that object directly, so it has to live for as long
 * as they are called.
 */
#include "engine/canvas/controls/scroll_view.h"
#include "game/ui_framework/animation/i_tween_animation.h"

namespace Orv {
namespace {

/// Three numbers of an object that can be read and written.
struct Property {
    Vec3 (*get)(const SceneObject&);
    void (*set)(SceneObject&, Vec3);
};

// A rectangle is flat, so it reads with z at 0 and drops z when written; other objects use all
// three numbers.
const Property kPosition{
    [](const SceneObject& object) {
        const RectTransform* rect = RectTransform::Find(object);
        return rect ? Vec3(rect->ScreenPosition(), 0) : object.Position();
    },
    [](SceneObject& object, Vec3 value) {
        RectTransform* rect = RectTransform::Find(object);
        rect ? rect->SetScreenPosition(Vec2(value)) : object.SetPosition(value);
    },
};

const Property kLocalPosition{
    [](const SceneObject& object) {
        const RectTransform* rect = RectTransform::Find(object);
        return rect ? Vec3(rect->LocalPosition(), 0) : object.LocalPosition();
    },
    [](SceneObject& object, Vec3 value) {
        RectTransform* rect = RectTransform::Find(object);
        rect ? rect->SetLocalPosition(Vec2(value)) : object.SetLocalPosition(value);
    },
};

const Property kScale{
    [](const SceneObject& object) { return object.LocalScale(); },
    [](SceneObject& object, Vec3 value) { object.SetLocalScale(value); },
};

/// Turns a rotation towards Euler angles, or by them.
class RotationTween final : public Tween {
public:
    RotationTween(std::function<Quat()> get, std::function<void(Quat)> set, Vec3 degrees, float duration, DoRotateMode mode)
        : Tween(duration, Ease::Unset), m_get(std::move(get)), m_set(std::move(set)), m_turn(degrees), m_mode(mode) {}

private:
    // Turns the end angles into the way to go, now that the start is known. Relative tweens and
    // the adding modes were given the way already. From 350 to 10 degrees, Fast takes the short 20
    // from DeltaAngle, where the plain difference would be -340.
    void Begin() override {
        m_start = m_get();
        // Relies on the enum listing the adding modes from WorldAxisAdd on.
        if (IsRelative() || m_mode >= DoRotateMode::WorldAxisAdd) return;
        const Vec3 from = EulerAngles(m_start);
        for (int axis = 0; axis < 3; ++axis) {
            m_turn[axis] = m_mode == DoRotateMode::Fast ? DeltaAngle(from[axis], m_turn[axis]) : m_turn[axis] - from[axis];
        }
    }

    void Show(float progress, int loop) override {
        // Incremental loops carry on from where the last one ended: a turn of 90 at progress 0.5
        // with `loop` at 2 gives 225.
        const Vec3 turned = m_turn * (progress + (Looping() == LoopType::Incremental ? static_cast<float>(loop) : 0));
        // Multiplying before the start turns about the outer axes, multiplying after it about the
        // object's own.
        if (m_mode == DoRotateMode::WorldAxisAdd) return m_set(Euler(turned) * m_start);
        m_set(m_mode == DoRotateMode::LocalAxisAdd ? m_start * Euler(turned) : Euler(EulerAngles(m_start) + turned));
    }

    std::function<Quat()> m_get;
    std::function<void(Quat)> m_set;
    Quat m_start{1, 0, 0, 0};
    Vec3 m_turn;  ///< Degrees: the end until it begins, then the way there.
    DoRotateMode m_mode;
};

// Returns the id, so that a shortcut can create, assign and return a tween in one expression.
int OwnedBy(Object& owner, ITweenAnimation& tweens, int id) {
    tweens.SetTarget(id, owner);
    return id;
}

int Change(ITweenAnimation& tweens, SceneObject& object, Property property, Vec3 end, float duration, bool snapping = false) {
    const auto get = [&object, property] { return property.get(object); };
    const auto set = [&object, property, snapping](Vec3 value) {
        // Ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
        property.set(object, snapping ? glm::roundEven(value) : value);
    };
    return OwnedBy(object, tweens, tweens.To(get, set, end, duration));
}

int ChangeAxis(ITweenAnimation& tweens, SceneObject& object, Property property, int axis, float end, float duration,
               bool snapping = false) {
    const auto get = [&object, property, axis] { return property.get(object)[axis]; };
    const auto set = [&object, property, axis, snapping](float value) {
        // Reads the other axes afresh on each write, so that an x tween and a y tween can run on
        // the same object without undoing each other.
        Vec3 all = property.get(object);
        all[axis] = snapping ? Round(value) : value;
        property.set(object, all);
    };
    return OwnedBy(object, tweens, tweens.To(get, set, end, duration));
}

int Scroll(ITweenAnimation& tweens, ScrollView& scroll, int axis, float end, float duration) {
    const auto get = std::bind_front(&ScrollView::NormalizedPosition, &scroll, axis);
    const auto set = std::bind_front(&ScrollView::SetNormalizedPosition, &scroll, axis);
    return OwnedBy(scroll, tweens, tweens.To(get, set, end, duration));
}

/// For a record of four floats.
template <class T>
int ChangeFour(ITweenAnimation& tweens, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    // The order of the fields here has to match the order in which T is built below, or the record
    // comes back shuffled.
    const auto pack = [](const T& record) {
        const auto& [x, y, z, w] = record;
        return Vec4(x, y, z, w);
    };
    return tweens.To([=] { return pack(get()); }, [=](Vec4 v) { set(T{v.x, v.y, v.z, v.w}); }, pack(end), duration);
}

// The new text grows from the left while the old one is eaten away. Halfway from `abcd` to `xy`,
// one letter of the new text is shown and two of the old are gone, which gives `xcd`.
std::string TypeOver(const std::string& from, const std::string& to, float progress) {
    // Clamped, because an ease that overshoots would ask for more letters than there are.
    const auto share = [&](const std::string& text) { return RoundToInt(TextLength(text) * Clamp01(progress)); };
    // The larger share is cut from the old text: new letters cover those in their place, and an
    // old text longer than the new one is still gone at the end.
    return Substring(to, 0, share(to)) + Substring(from, std::max(share(to), share(from)));
}

}  // namespace

int ITweenAnimation::To(Getter<std::string> get, Setter<std::string> set, std::string end, float duration) {
    return Add(std::make_shared<ValueTween<std::string>>(std::move(get), std::move(set), std::move(end), duration, TypeOver));
}

// Fast takes the short way round on each axis.
int ITweenAnimation::To(Getter<Quat> get, Setter<Quat> set, Vec3 endDegrees, float duration) {
    return Add(std::make_shared<RotationTween>(std::move(get), std::move(set), endDegrees, duration, DoRotateMode::Fast));
}

int ITweenAnimation::To(Getter<Rect> get, Setter<Rect> set, Rect end, float duration) {
    return ChangeFour(*this, std::move(get), std::move(set), end, duration);
}

int ITweenAnimation::To(Getter<Insets> get, Setter<Insets> set, Insets end, float duration) {
    return ChangeFour(*this, std::move(get), std::move(set), end, duration);
}

int ITweenAnimation::DOMove(SceneObject& object, Vec3 end, float duration, bool snapping) {
    return Change(*this, object, kPosition, end, duration, snapping);
}

int ITweenAnimation::DOMoveX(SceneObject& object, float end, float duration, bool snapping) {
    return ChangeAxis(*this, object, kPosition, 0, end, duration, snapping);
}

int ITweenAnimation::DOMoveY(SceneObject& object, float end, float duration, bool snapping) {
    return ChangeAxis(*this, object, kPosition, 1, end, duration, snapping);
}

// Moves nothing on a rectangle, where kPosition drops z.
int ITweenAnimation::DOMoveZ(SceneObject& object, float end, float duration, bool snapping) {
    return ChangeAxis(*this, object, kPosition, 2, end, duration, snapping);
}

int ITweenAnimation::DOLocalMove(SceneObject& object, Vec3 end, float duration, bool snapping) {
    return Change(*this, object, kLocalPosition, end, duration, snapping);
}

int ITweenAnimation::DOLocalMoveX(SceneObject& object, float end, float duration, bool snapping) {
    return ChangeAxis(*this, object, kLocalPosition, 0, end, duration, snapping);
}

int ITweenAnimation::DOLocalMoveY(SceneObject& object, float end, float duration, bool snapping) {
    return ChangeAxis(*this, object, kLocalPosition, 1, end, duration, snapping);
}

int ITweenAnimation::DOLocalMoveZ(SceneObject& object, float end, float duration, bool snapping) {
    return ChangeAxis(*this, object, kLocalPosition, 2, end, duration, snapping);
}

int ITweenAnimation::DOScale(SceneObject& object, Vec3 end, float duration) {
    return Change(*this, object, kScale, end, duration);
}

int ITweenAnimation::DOScaleX(SceneObject& object, float end, float duration) {
    return ChangeAxis(*this, object, kScale, 0, end, duration);
}

int ITweenAnimation::DOScaleY(SceneObject& object, float end, float duration) {
    return ChangeAxis(*this, object, kScale, 1, end, duration);
}

int ITweenAnimation::DOScaleZ(SceneObject& object, float end, float duration) {
    return ChangeAxis(*this, object, kScale, 2, end, duration);
}

// The mode decides whether the degrees are an end to reach or an amount to add.
int ITweenAnimation::DORotate(SceneObject& object, Vec3 endDegrees, float duration, DoRotateMode mode) {
    const auto get = std::bind_front(&SceneObject::Rotation, &object);
    const auto set = std::bind_front(&SceneObject::SetRotation, &object);
    return OwnedBy(object, *this, Add(std::make_shared<RotationTween>(get, set, endDegrees, duration, mode)));
}

// The start is the local rotation, so WorldAxisAdd turns about the parent's axes here.
int ITweenAnimation::DOLocalRotate(SceneObject& object, Vec3 endDegrees, float duration, DoRotateMode mode) {
    const auto get = std::bind_front(&SceneObject::LocalRotation, &object);
    const auto set = std::bind_front(&SceneObject::SetLocalRotation, &object);
    return OwnedBy(object, *this, Add(std::make_shared<RotationTween>(get, set, endDegrees, duration, mode)));
}

int ITweenAnimation::DOHorizontalNormalizedPos(ScrollView& scroll, float end, float duration) {
    return Scroll(*this, scroll, kHorizontal, end, duration);
}

int ITweenAnimation::DOVerticalNormalizedPos(ScrollView& scroll, float end, float duration) {
    return Scroll(*this, scroll, kVertical, end, duration);
}

void ITweenAnimation::Tween(SceneObject& object, Callback onEnd, TweenParameter parameter, Vec3 start, Vec3 target, float time,
                            float delay) {
    // Any other parameter starts nothing, and onEnd is not called.
    if (parameter != TweenParameter::Scale && parameter != TweenParameter::Position) return;
    const Property& property = parameter == TweenParameter::Scale ? kScale : kLocalPosition;
    // Set before the delay, so that the object already waits at its start.
    property.set(object, start);
    const int id = Change(*this, object, property, target, time);
    SetDelay(id, delay);
    OnComplete(id, std::move(onEnd));
}

}  // namespace Orv
