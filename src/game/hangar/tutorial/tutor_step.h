#pragma once

#include "game/contracts/ui_layer/controls.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Fields;
}

namespace Orv {

/// What a step of a tutorial waits for. The battle runs a lesson for some; the hangar advances on a server answer for purchases
/// and upgrades; every other kind ends by a click in the hangar and by time in battle.
ENUM(TutorStepType, Click, BuyShell, BuyCamouflage, GoToBattle, LookAt, CheckPoints, Attack, Gretings, Rotate, Move, Repair,
     Shoot, Zoom, ModuleUpgrade, BuyEquipment);

/// Marks the records that a tutorial walks through.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;
};

/// An extra panel that the battle's task window shows for one kind of controls.
struct TutorialInfoPanel {
    ControlsType type = ControlsType::MouseAndKeyboard;
    std::string panelName;  ///< Resource path of the panel.

    void Describe(Fields& fields);
};

/// A window that a battle step enables as it runs.
struct TutorUIElemetnActivater {
    std::string name = "new_element";  ///< For the authors only.
    KelWindow window = KelWindow::Ammunition;
    int windowElementID = -1;  ///< Carried, not used.
    bool enabled = true;
    bool forMobile = true;  ///< Used only when it equals the device's kind.

    void Describe(Fields& fields);
};

/// One step of a tutorial as authored in its scene: what to highlight on screen or in the world, what to say, and what unlocks.
struct TutorStep final : ITutorialStep {
    std::string stepName = "new_step";  ///< For the logs.
    int id = -1;
    TutorStepType stepType = TutorStepType::Click;
    int elementID = -1;  ///< Tutorial id of the controls to highlight; -1 is none.
    int targetID = -1;   ///< Id of a `TutorialTarget` in the world; -1 is none.
    std::string text = "No_Text";
    float textDuration = 3;  ///< Seconds the coach's text stays.
    std::string taskText = "No_Text";
    KelWindow waitForWindow = KelWindow::Hangar;  ///< Its appearance shows the step; None shows it at once.
    KelWindow waitForWindowMobile = KelWindow::Hangar;
    float completeDelay = 0.5f;  ///< Seconds; in battle the step ends after this long at the latest.
    std::vector<ButtonKey> allowButtons;
    std::vector<Axis> allowAxises;
    bool dark = false;
    bool complete = false;  ///< Announces the step's end.
    bool showOnMinimap = false;
    bool cameraQuake = false;
    std::vector<TutorialInfoPanel> panels;
    std::vector<int> enableTaskTargets;
    std::vector<int> disableTaskTargets;
    std::vector<TutorUIElemetnActivater> enableElements;
    Vec2 clansPos{0, 0};          ///< Grid units; the clan coach's place, as codes of column and row.
    float startDelay = 1;         ///< Seconds before a battle step starts.
    int buffOn = -1;              ///< Buff put on the player's unit as the step starts.
    int botRatiosID = -1;         ///< The ratio set of the attack lesson's bot.
    int botBehaviour = -1;        ///< Index into the battle tutorial's behaviours; out of range is a random bot.
    std::vector<Vec3> botPoints;  ///< Metres, where the tutorial's bots roam.

    void Describe(Fields& fields);
    void Init(IInput* input) { m_input = input; }

    /// The awaited window for the device in use.
    KelWindow WaitForWindow() const;
    /// The extra panel for the device in use; empty when none is authored for it.
    std::string Panel() const { return GetPanelName(m_input && m_input->IsMobile()); }
    std::string GetPanelName(bool isMobile) const;

private:
    IInput* m_input = nullptr;
};

}  // namespace Orv
