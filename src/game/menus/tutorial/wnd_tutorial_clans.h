#pragma once

#include "game/menus/tutorial/coach_window.h"

namespace Orv {

/// The coach of the clan window's tutorials: the step's text in a box placed by the step's codes, over the step's controls. A
/// click anywhere on it moves the tutorial on.
class WndTutorialClans final : public CoachWindow {
public:
    static constexpr float kTextPadding = 40;    ///< Units of height around the text.
    static constexpr float kTextPaddingBt = 70;  ///< The same with the layout flag.
    static constexpr float kShineMargin = 50;    ///< Canvas units by which the shine reaches beyond its target.

    int CurrentID() const override;
    void SetCurrentID(int id) override;
    /// Where the box stands, as set from the step's codes.
    Vec2 InstructorPos() const { return m_instructorPos; }

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void UpdateUI();
    void PlaceCoach();

    Vec2 m_instructorPos{0, 0};  ///< Canvas units.
};

}  // namespace Orv
