#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Input;
}

namespace Orv {

/// Reports swipes of a finger or of the pressed mouse, as +1 for up or right and -1 for down or left.
class UISwipeDetector final : public Component {
public:
    Signal<int> OnHorizontalSwipe;
    Signal<int> OnVerticalSwipe;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    /// A press that is under way counts from where it is now.
    void EnableDetection(bool enable);

    void OnSwipeUp() { Report(OnVerticalSwipe, 1); }
    void OnSwipeDown() { Report(OnVerticalSwipe, -1); }
    void OnSwipeRight() { Report(OnHorizontalSwipe, 1); }
    void OnSwipeLeft() { Report(OnHorizontalSwipe, -1); }

private:
    void OnFrame() override;
    void Check(Vec2 finger);
    void Report(const Signal<int>& signal, int direction);

    float m_threshold = 20;  ///< Pixels.
    bool m_isDetecting = false;
    bool m_isSwipeActive = false;
    Vec2 m_fingerDown{0};
    const Engine::Input* m_input = nullptr;
};

}  // namespace Orv
