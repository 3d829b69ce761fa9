#pragma once

#include "engine/scene/component.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/foundation/bus/sender.h"
#include "game/ui_framework/core/kel_signals.h"

namespace Engine {
class CanvasSystem;
class Input;
class World;
}  // namespace Engine

namespace Orv {

class BKController;
class IInput;
class IPageManager;
class IScreenTools;
class KelController;

/// Lets a gamepad drive the screens: it chooses the focus when controls come and go, and turns keys into clicks. Moving the focus
/// to a neighbour is the canvas's work. The static members do nothing until there is one.
class BKGUEInput final : public Component, public virtual IKelEventHandler, public virtual ISubscriber {
public:
    using Controls = std::vector<Handle<BKController>>;

    static BKGUEInput* Instance();
    static void AddController(BKController& control);
    static void AddControllers(const Controls& controls);
    /// Without `clearing`, the focus is kept track of only while a gamepad is in use.
    static void RemoveController(BKController& control, bool clearing);
    static void RemoveControllers(const Controls& controls, bool clearing);
    /// Moves the focus from a control that has come to cost money to one that costs nothing, or to none.
    static void PassBy(BKController& control);
    /// A slider has the focus, so the confirming key is not a click.
    static void SetUIComponentSelected(bool isSelected);

    BKController* Current() const { return m_current.Get(); }
    void ActivateControllerManually(BKController& control);
    void SelectNew();
    /// Registers the window's controls, and focuses its first.
    void ProceedWindow(const KelController& window);
    /// Clicks the newest live control that lists the key, and tells whether there was one.
    bool CheckForHotkey(ButtonKey key);
    /// Whether a shown control takes Esc as its own hot key, such as a box's answer.
    static bool AnswersEsc();
    void Clear();

    std::string Description() const override { return "BKGUEInput"; }
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void OnFirstFrame() override;

    /// Without a gamepad a window's main action still has the focus at once, so that Enter and Space answer it; one that spends
    /// only in a box, which itself asks whether to spend.
    void FocusMainAction(const Controls& targets);
    void Add(BKController& control);
    void Remove(BKController& control, bool clearing, bool choosesAnew);
    void JoyInputHangar(ButtonKey key);
    void JoyInputBattle(ButtonKey key);
    void OnInputTypeChanged(bool isGamepad);
    void OnJoySelect(BKController& control);
    void OnContEnabled(BKController& control);
    void OnContDisabled(BKController& control);
    BKController* NewestWith(ButtonKey key) const;
    /// The main action of the newest screen that has one, unless it is dimmed or a box without one is above it. Never one
    /// that spends: that takes a key only while it wears the ring, so that no press buys what the player did not aim at.
    BKController* ObviousButton() const;
    /// The control that wears the focus ring and may take a key, or null.
    BKController* RingedControl() const;
    /// The place of its window among the screens, higher above.
    int LayerOf(const BKController& control) const;
    /// Whether the screen's lock lies over it, so that it takes no key.
    bool IsLockedOut(const BKController& control) const;
    void PressObviousButton();
    bool PriorityExists() const;
    void SetPriorityMode(bool isOn);

    IInput* m_input = nullptr;
    IScreenTools* m_tools = nullptr;
    IPageManager* m_pages = nullptr;
    Engine::Input* m_keys = nullptr;  ///< The devices' own, beneath the game's input.
    Engine::CanvasSystem* m_canvas = nullptr;
    Engine::World* m_world = nullptr;  ///< Keeps the navigation record, the static members' way to this one.
    Controls m_actionable;             ///< Those with hot keys, oldest first.
    Controls m_selectable;
    Controls m_lastWindowControllers;
    Controls m_story;  ///< Who has had the focus, oldest first.
    Handle<BKController> m_current;
    bool m_isPriorityMode = false;
};

}  // namespace Orv
