#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/tween/value_tween.h"
#include "game/foundation/prelude.h"

namespace Engine {
class ScrollView;
}

namespace Orv {

using TweenEase = Ease;
using TweenLoopType = LoopType;

/// How a rotation reaches its angles: the shortest way, the whole way, or by turning that far about the world's or its own axes.
ENUM(DoRotateMode, Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3);

/// What `ITweenAnimation::Tween` changes.
ENUM(TweenParameter, Scale = 0, Rotation = 1, Position = 2, EulerAngles = 3);

/// Makes tweens and knows them by id. They start by themselves at the next update; an id that has ended, or `kNone`, is ignored.
/// Times are seconds of game time.
class ITweenAnimation : public virtual Object {
public:
    using Callback = std::function<void()>;
    template <class T>
    using Getter = std::type_identity_t<std::function<T()>>;
    template <class T>
    using Setter = std::type_identity_t<std::function<void(T)>>;
    static constexpr int kNone = -1;

    virtual int Add(std::shared_ptr<Engine::Tween> tween) = 0;
    virtual std::shared_ptr<Engine::Tween> GetByID(int id) const = 0;
    /// Answers how many there were.
    virtual int KillAll() = 0;
    virtual void GlobalTimeScale(float scale) = 0;

    /// Numbers, vectors and colours. When the functions capture an object, tie the tween to it with `SetTarget`.
    template <class T>
    int To(Getter<T> get, Setter<T> set, T end, float duration) {
        return Add(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), std::move(end), duration));
    }
    /// Types the new text over the old.
    int To(Getter<std::string> get, Setter<std::string> set, std::string end, float duration);
    int To(Getter<Quat> get, Setter<Quat> set, Vec3 endDegrees, float duration);
    int To(Getter<Rect> get, Setter<Rect> set, Rect end, float duration);
    int To(Getter<Insets> get, Setter<Insets> set, Insets end, float duration);

    /// These end with their object. On a canvas the world is the screen, in pixels.
    int DOMove(SceneObject& object, Vec3 end, float duration, bool snapping = false);
    int DOMoveX(SceneObject& object, float end, float duration, bool snapping = false);
    int DOMoveY(SceneObject& object, float end, float duration, bool snapping = false);
    int DOMoveZ(SceneObject& object, float end, float duration, bool snapping = false);
    int DOLocalMove(SceneObject& object, Vec3 end, float duration, bool snapping = false);
    int DOLocalMoveX(SceneObject& object, float end, float duration, bool snapping = false);
    int DOLocalMoveY(SceneObject& object, float end, float duration, bool snapping = false);
    int DOLocalMoveZ(SceneObject& object, float end, float duration, bool snapping = false);
    int DOScale(SceneObject& object, Vec3 end, float duration);
    int DOScaleX(SceneObject& object, float end, float duration);
    int DOScaleY(SceneObject& object, float end, float duration);
    int DOScaleZ(SceneObject& object, float end, float duration);
    int DORotate(SceneObject& object, Vec3 endDegrees, float duration, DoRotateMode mode = DoRotateMode::Fast);
    int DOLocalRotate(SceneObject& object, Vec3 endDegrees, float duration, DoRotateMode mode = DoRotateMode::Fast);
    int DOHorizontalNormalizedPos(ScrollView& scroll, float end, float duration);
    int DOVerticalNormalizedPos(ScrollView& scroll, float end, float duration);
    /// From `start` to `target`; only scale and position do anything.
    void Tween(SceneObject& object, Callback onEnd, TweenParameter parameter, Vec3 start, Vec3 target, float time,
               float delay = 0);

    /// One after another.
    int CreateSequence(const std::vector<int>& ids = {}, int loops = 1);
    /// All together.
    int CreateSequenceComplex(const std::vector<int>& ids, int loops = 1);
    void Append(int sequence, int id);
    void AppendInterval(int sequence, float time);

    /// The tween ends silently with its target.
    void SetTarget(int id, Object& target);
    void SetRelative(int id, bool relative = true);
    void SetEase(int id, TweenEase ease);
    void SetDelay(int id, float seconds);
    /// -1 for ever.
    void SetLoops(int id, int loops, TweenLoopType type = TweenLoopType::Restart);
    void SetTimeScale(int id, float scale);
    void OnStart(int id, Callback callback);
    void OnUpdate(int id, Callback callback);
    void OnComplete(int id, Callback callback);
    template <class T>
    void ChangeValues(int id, T start, T end, float duration) {
        if (auto tween = std::dynamic_pointer_cast<ValueTween<T>>(GetByID(id))) tween->ChangeValues(start, end, duration);
    }

    void Complete(int id);
    void Kill(int id);
    void GoTo(int id, float seconds);
    void Restart(int id);
    bool IsPlaying(int id) const;
    /// With all loops.
    float GetDuration(int id) const;
    float GetTimeScale(int id) const;
};

}  // namespace Orv
