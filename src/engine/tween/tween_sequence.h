#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace Engine {

/// Plays other tweens at set times, as one. A tween's delay and loops must be set before it is added.
class TweenSequence final : public Tween {
public:
    TweenSequence() : Tween(0, Ease::Linear) {}

    TweenSequence& Append(std::shared_ptr<Tween> tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& Insert(float time, std::shared_ptr<Tween> tween);

private:
    /// A tween with its place in the sequence, in seconds.
    struct Entry {
        std::shared_ptr<Tween> tween;
        float start = 0;  ///< Seconds from the sequence's start.
        float end = 0;    ///< Seconds from the sequence's start.
        bool done = false;
    };

    void Show(float progress, int loop) override;
    void MoveTo(float time);
    void PlayUpTo(float time);
    void RewindTo(float time);

    std::vector<Entry> m_entries;
    float m_time = 0;  ///< Seconds into the current loop.
    int m_loop = 0;
};

}  // namespace Engine
