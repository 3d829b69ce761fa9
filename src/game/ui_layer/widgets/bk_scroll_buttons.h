#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class ScrollView;
}

namespace Orv {

/// Two arrow buttons that step a list along, each hidden near its own end and both when the list fits.
class BKScrollButtons final : public BKController {
public:
    void Describe(Fields& fields) override;

    /// As a share of the whole way.
    float ScrollStep() const { return m_forcedPositionsCount == 0 ? m_step : 1 / m_forcedPositionsCount; }
    void ForceItemsCount(int count) { m_forcedPositionsCount = count - m_screenItemsCount; }
    /// The one further right or higher, or else the other.
    BKController& GetButton(bool highRight) const;
    float ScrollRectNormalizedPosition() const;

private:
    void Init() override;
    void OnFrame() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnScroll(float position);
    int Axis() const { return m_isHorizontal ? kHorizontal : kVertical; }

    Handle<ScrollView> m_scrollRect;
    Handle<BKController> m_btn1;
    Handle<BKController> m_btn2;
    float m_hideThreshold = 0.05f;  ///< The scroll position, 0 to 1, from an end within which its button hides.
    float m_animationTime = 0.3f;   ///< Seconds.
    float m_step = 0.05f;           ///< The share of the scroll range that a press moves.
    bool m_isHorizontal = false;
    bool m_stepsByItem = false;
    float m_screenItemsCount = 0;      ///< How many items fit on the screen.
    float m_forcedPositionsCount = 0;  ///< A count of scroll positions, which nothing reads yet.
    double m_lastCheckTime = 0;        ///< Real seconds.
    bool m_isScrollable = false;
};

}  // namespace Orv
