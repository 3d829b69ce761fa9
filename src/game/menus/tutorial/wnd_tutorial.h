#pragma once

#include "game/menus/tutorial/coach_window.h"

namespace Orv {

/// The coach of the hangar tutorial: the coach's picture and the step's text, over the step's controls with their shines. The
/// coach steps aside from the targets; a click on the highlighted control completes the step, a click on the coach skips the
/// tutorial.
class WndTutorial final : public CoachWindow {
public:
    static constexpr float kBottomCarouselWait = 0.1f;  ///< Seconds for the carousel to lay out its items.
    static constexpr float kShineMargin = 30;           ///< Canvas units by which the shine reaches beyond its target.
    static constexpr float kCoachYUpper = -780;  ///< Canvas units: where the coach stands when the target is in the upper half.
    static constexpr float kCoachYLower = -200;  ///< Canvas units: where the coach stands when the target is in the lower half.
    static constexpr float kCoachYBt = -130;     ///< Canvas units: where the coach stands with the layout flag.

    int CurrentID() const override;
    void SetCurrentID(int id) override;
    Vec2 InstructorPos() const { return m_instructorPos; }

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;
    Routine UpdateUI();
    void PlaceCoach(const RectTransform& lastTarget);

    Vec2 m_instructorPos{0, 0};  ///< Canvas units.
};

}  // namespace Orv
