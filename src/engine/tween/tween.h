#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/tween/ease.h"

namespace Engine {

/// What a tween does on its further loops: start over, run back and forth, or go on from where it ended.
ENUM(LoopType, Restart = 0, Yoyo = 1, Incremental = 2);

/// A change that unfolds over time. It is played by the Tweener or by the sequence that holds it, and is done with once it
/// completes.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int kForever = -1;

    virtual ~Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Reads the end value as an offset from the value found at the start.
    Tween& SetRelative(bool relative);
    Tween& SetTimeScale(float scale);
    /// A name by which others can recognise the tween while it plays.
    Tween& SetLabel(std::string label);
    /// The tween ends silently when `owner` is destroyed.
    Tween& SetOwner(Handle<Object> owner);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnComplete(Callback callback);

    float TimeScale() const { return m_timeScale; }
    const std::string& Label() const { return m_label; }
    /// Seconds of all loops, without the delay; infinite for an endless tween.
    float FullDuration() const;
    bool IsPlaying() const { return IsAlive() && !m_paused; }
    bool IsAlive() const { return !m_ended && (!m_owner || *m_owner); }

    /// Jumps to the end and reports completion. An endless tween has no end and plays on.
    void Complete();
    /// Stops for good and reports nothing.
    void Kill() { m_ended = true; }
    /// Shows the state at `seconds` after the delay, and pauses there.
    void GoTo(float seconds);
    /// Plays from the very start, delay included.
    void Restart();

protected:
    Tween(float duration, Ease ease) : m_duration(duration), m_ease(ease) {}

    /// Runs once, before the first Show.
    virtual void Begin() {}
    /// Shows the eased `progress` through loop number `loop`.
    virtual void Show(float progress, int loop) = 0;

    bool HasBegun() const { return m_begun; }
    bool IsRelative() const { return m_relative; }
    LoopType Looping() const { return m_loopType; }
    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }

private:
    friend class TweenSequence;
    friend class Tweener;

    void Advance(float seconds);
    void Seek(float position);
    void Finish();

    float m_duration;  ///< Seconds of one loop.
    Ease m_ease;
    float m_delay = 0;      ///< Seconds before the first loop begins.
    float m_elapsed = 0;    ///< Seconds, the delay included.
    float m_timeScale = 1;  ///< A factor on the time that passes.
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    bool m_relative = false;
    bool m_begun = false;
    bool m_paused = false;
    bool m_ended = false;
    bool m_nested = false;
    std::string m_label;
    std::optional<Handle<Object>> m_owner;
    Callback m_onStart;
    Callback m_onUpdate;
    Callback m_onComplete;
};

}  // namespace Engine
