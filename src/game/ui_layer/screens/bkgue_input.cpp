#include "game/ui_layer/screens/bkgue_input.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/tween/tweener.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_manager.h"
#include "game/ui_framework/core/kel_window_events.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_layout.h"
#include "game/ui_layer/events/input_type_changed_event.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "game/ui_layer/tools/bkgue_tools.h"
#include "game/ui_layer/widgets/bk_input.h"

namespace Orv {
namespace {

using Source = KelDebug::Source;

struct Navigation {
    Handle<BKGUEInput> instance;
    bool isComponentSelected = false;
};

bool Holds(const BKGUEInput::Controls& controls, const BKController* control) {
    return std::find(controls.begin(), controls.end(), control) != controls.end();
}

bool IsShown(const Handle<BKController>& control) {
    return control && control->Owner().IsActiveInHierarchy();
}

/// The current control is the one that the keys act on only while the canvas's focus is still on it: a click elsewhere takes
/// the focus away without telling the navigator.
bool HoldsFocus(const Handle<BKController>& control) {
    return IsShown(control) && control->Selectable() && control->Selectable()->IsFocused();
}

BKGUEInput::Controls GamepadTargetsOf(const KelController& window) {
    BKGUEInput::Controls targets;
    for (const auto& child : window.GetChildren()) {
        if (auto control = child.As<BKController>(); control && control->GamepadTarget()) targets.push_back(control);
    }
    return targets;
}

/// A panel that is switched off, as an info sheet is once it is put away, takes its controls' keys with it.
bool AreHoldersEnabled(const KelController& control) {
    for (const auto* holder = KelTools::GetParentObject<KelController>(control.Owner()); holder;
         holder = KelTools::GetParentObject<KelController>(holder->Owner())) {
        if (!holder->View().IsEnabled()) return false;
    }
    return true;
}

bool IsKeyAllowed(ButtonKey key, const IPageManager& pages) {
    if (pages.IsTutorial()) return key == ButtonKey::Esc && pages.IsBattle();
    return !pages.IsBattle() || pages.BattleUIInited();
}

}  // namespace

// The accessor itself: the one navigation, or null before it exists.
BKGUEInput* BKGUEInput::Instance() {
    // The static members reach the one navigation through the world, as windows call them with no container at hand.
    return System<Navigation>().instance.Get();
}

void BKGUEInput::SetUIComponentSelected(bool isSelected) {
    // The static members reach the one navigation through the world, as windows call them with no container at hand.
    System<Navigation>().isComponentSelected = isSelected;
}

void BKGUEInput::AddController(BKController& control) {
    if (BKGUEInput* self = Instance()) self->Add(control);
}

void BKGUEInput::AddControllers(const Controls& controls) {
    if (!Instance()) return;
    for (const auto& control : controls) {
        control->AddSelectable();
        AddController(*control);
    }
}

void BKGUEInput::RemoveController(BKController& control, bool clearing) {
    if (BKGUEInput* self = Instance()) self->Remove(control, clearing, true);
}

void BKGUEInput::RemoveControllers(const Controls& controls, bool clearing) {
    BKGUEInput* self = Instance();
    if (!self) return;
    for (const auto& control : controls) self->Remove(*control, clearing, false);
    self->SelectNew();
}

void BKGUEInput::PassBy(BKController& control) {
    BKGUEInput* self = Instance();
    if (!self) return;
    self->SelectNew();
    // With nothing else to go to, no control wears the ring rather than one that would spend.
    if (control.Selectable() && control.Selectable()->IsFocused()) control.Selectable()->Deselect();
    if (self->m_current == &control) self->m_current = nullptr;
}

void BKGUEInput::Inject(Container& services) {
    services.Fill(m_input, m_keys, m_world, m_tools, m_pages);
    m_canvas = &m_world->Get<CanvasSystem>();  // The canvas is an object of the world that no container binds.
}

void BKGUEInput::OnFirstFrame() {
    m_world->Get<Navigation>().instance = this;
    KelManager::AddSubscriber(*this);
    m_input->AddSubscriber(*this);
}

void BKGUEInput::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::Button) return;
    const auto button = ButtonMessage::FromParameters(parameters);
    const ButtonKey key = button.key;
    if (button.mode != ButtonMode::Down) return;
    if (!IsKeyAllowed(key, *m_pages)) return;
    const bool isBlocked = KelGUI::BlockingAnimationExists(m_world->Get<Tweener>());
    KelDebug::Log(Source::BKGUEInput, "<color=magenta>INPUT {0}{1} </color>", isBlocked ? "BLOCKED; " : "", key);
    if (isBlocked) return;
    KelGUI::Event(KelEvent::Input, PackEvent(ScreenKeyMessage{.key = key}));
    m_pages->IsBattle() ? JoyInputBattle(key) : JoyInputHangar(key);
}

void BKGUEInput::JoyInputHangar(ButtonKey key) {
    const auto field = m_current.As<BKInput>();
    if (key == ButtonKey::UIFocus) {
        KelDebug::Log(Source::Temp, "JoyInputHangar UIFocus");
        if (m_world->Get<Navigation>().isComponentSelected) return;
        BKController* ringed = RingedControl();
        if (!ringed) return PressObviousButton();
        ringed->View().Click();
        if (auto* ringedField = dynamic_cast<BKInput*>(ringed)) ringedField->ActivateInput();
    } else if (key == ButtonKey::UIAction) {
        KelDebug::Log(Source::Temp, "JoyInputHangar UIAction");
        if (field) {
            field->DeactivateInput();
        } else {
            CheckForHotkey(key);
        }
    } else if (key == ButtonKey::Esc) {
        CheckForHotkey(key);
    }
}

void BKGUEInput::JoyInputBattle(ButtonKey key) {
    if (key == ButtonKey::Esc || key == ButtonKey::UIAction || key == ButtonKey::MiniMap) {
        CheckForHotkey(key);
    } else if (key == ButtonKey::UIFocus && HoldsFocus(m_current)) {
        m_current->View().Click();
    } else if (key == ButtonKey::BattleChat && m_pages->WindowExists(KelWindow::BattleChat)) {
        ProceedWindow(*m_pages->GetWindowController(KelWindow::BattleChat));
    }
}

BKController* BKGUEInput::NewestWith(ButtonKey key) const {
    const auto newest =
        std::find_if(m_actionable.rbegin(), m_actionable.rend(), [this, key](const Handle<BKController>& control) {
            return control && !IsLockedOut(*control) && std::ranges::count(control->gamePadHotKeys, key) > 0 &&
                   control->View().IsOpened() && control->View().IsEnabled() && control->Owner().IsActiveInHierarchy() &&
                   AreHoldersEnabled(*control);
        });
    return newest != m_actionable.rend() ? newest->Get() : nullptr;
}

BKController* BKGUEInput::ObviousButton() const {
    // The topmost screen decides, even while its main action is dimmed, so Enter never reaches past it to a screen below.
    const auto isMain = [](const BKController& control) { return control.focusFirst && control.View().IsEnabled(); };
    BKController* best = nullptr;
    int bestLayer = -1;
    for (const auto& control : m_actionable) {
        const bool leads = control->focusFirst || control->monopolist;
        if (!IsShown(control) || !control->View().IsOpened() || !leads || IsLockedOut(*control)) continue;
        const int layer = LayerOf(*control);
        if (layer > bestLayer || (layer == bestLayer && isMain(*control))) {
            best = control.Get();
            bestLayer = layer;
        }
    }
    return best && isMain(*best) && !best->spends ? best : nullptr;
}

int BKGUEInput::LayerOf(const BKController& control) const {
    return m_pages->GetWindowSiblingIndex(KelGUI::GetWindow(control));
}

bool BKGUEInput::IsLockedOut(const BKController& control) const {
    // The locker stands for an answer that changes what the screen offers, so a key would act on a stale screen; a box that
    // asks for that answer stands above it.
    return m_pages->WindowExists(KelWindow::Locker) && LayerOf(control) < m_pages->GetWindowSiblingIndex(KelWindow::Locker);
}

BKController* BKGUEInput::RingedControl() const {
    if (HoldsFocus(m_current)) return IsLockedOut(*m_current) ? nullptr : m_current.Get();
    // The ring can come to a control without the navigator, as a reward that is ready takes it in the calendar.
    const Engine::Selectable* focused = m_canvas->Focus().Current();
    auto* control = focused ? focused->Owner().GetComponent<BKController>() : nullptr;
    // A field that a click gave the caret takes its keys as typing.
    if (!control || dynamic_cast<const BKInput*>(control) || !control->Owner().IsActiveInHierarchy() ||
        !control->View().IsOpened() || !AreHoldersEnabled(*control) || IsLockedOut(*control))
        return nullptr;
    const bool isBoxShown =
        std::ranges::any_of(m_actionable, [](const auto& other) { return IsShown(other) && other->monopolist; });
    return isBoxShown && !control->monopolist ? nullptr : control;
}

void BKGUEInput::PressObviousButton() {
    // Space and the gamepad confirm only what has the focus; Enter also presses the screen's main action.
    if (!m_keys->WentDown(Engine::Key::Enter)) return;
    if (BKController* button = ObviousButton()) button->View().Click();
}

bool BKGUEInput::AnswersEsc() {
    const BKGUEInput* self = Instance();
    return self && self->NewestWith(ButtonKey::Esc);
}

bool BKGUEInput::CheckForHotkey(ButtonKey key) {
    BKController* control = NewestWith(key);
    if (!control) return false;
    KelDebug::Log(Source::Temp, "HOT KEY FOUND: {0} {1}", control->Owner().Name(), control->Owner().Parent()->Name());
    control->View().Click();
    return true;
}

void BKGUEInput::KelEventHandler(KelEvent e, const KelParams& param) {
    if (e == KelEvent::InputTypeChanged) {
        return OnInputTypeChanged(UnpackEvent<InputTypeChangedEvent>(param).controls == ControlsType::Gamepad);
    }
    if (e != KelEvent::WindowOpened && e != KelEvent::WindowClosed) return;
    // The opening and the closing of a window carry it alike.
    const KelController* window = UnpackEvent<WindowOpenedEvent>(param).controller.Get();
    if (!window) return;
    e == KelEvent::WindowOpened ? ProceedWindow(*window) : RemoveControllers(GamepadTargetsOf(*window), false);
}

void BKGUEInput::OnInputTypeChanged(bool isGamepad) {
    if (!isGamepad) {
        if (m_tools->NeedsCursor()) m_tools->EnableCursor(true);
        Clear();
        return;
    }
    for (const KelWindow window : EnumValues<KelWindow>()) {
        if (!m_pages->WindowExists(window)) continue;
        ProceedWindow(*m_pages->GetWindowController(window));
        if (!m_pages->IsBattle() && !m_input->NavigatesByKeys()) m_tools->EnableCursor(false);
    }
}

void BKGUEInput::ProceedWindow(const KelController& window) {
    Controls targets = GamepadTargetsOf(window);
    AddControllers(targets);
    if (!m_pages->IsGamepad()) return FocusMainAction(targets);
    std::erase_if(targets, [](const auto& control) { return !control->GamepadSelectable(); });
    m_lastWindowControllers = targets;
    const auto main =
        std::ranges::find_if(targets, [](const auto& control) { return control->focusFirst && control->View().IsEnabled(); });
    if (main != targets.end())
        std::rotate(m_lastWindowControllers.begin(), m_lastWindowControllers.begin() + (main - targets.begin()),
                    m_lastWindowControllers.end());
    if (!targets.empty()) ActivateControllerManually(main != targets.end() ? **main : *targets.front());
}

void BKGUEInput::FocusMainAction(const Controls& targets) {
    // A box's buttons wake only once it has opened, and a key that comes before then is refused by the button itself.
    const auto main = std::ranges::find_if(targets, [](const auto& control) {
        return control->focusFirst && (!control->spends || control->monopolist) && IsShown(control);
    });
    // A box that asks for an answer keeps the focus from the screen that opens below it.
    const bool isBoxShown =
        std::ranges::any_of(m_actionable, [](const auto& control) { return IsShown(control) && control->monopolist; });
    if (main == targets.end() || !(*main)->Selectable() || (isBoxShown && !(*main)->monopolist)) return;
    m_current = *main;
    (*main)->JoyFocus();
}

void BKGUEInput::Add(BKController& control) {
    const bool isActionable = control.GamePadHotKey() || control.focusFirst || control.monopolist;
    if (isActionable && !Holds(m_actionable, &control)) m_actionable.emplace_back(control);
    if (!m_pages->IsGamepad() || !control.GamepadSelectable() || Holds(m_selectable, &control)) return;
    control.AddSelectable();
    m_selectable.emplace_back(control);
    const auto listen = [this](Signal<BKController&>& signal, void (BKGUEInput::*handler)(BKController&)) {
        signal.Unsubscribe(*this);
        signal.Subscribe(*this, [this, handler](BKController& sender) { (this->*handler)(sender); });
    };
    listen(control.OnJoySelect, &BKGUEInput::OnJoySelect);
    listen(control.OnEnabled, &BKGUEInput::OnContEnabled);
    listen(control.OnDisabled, &BKGUEInput::OnContDisabled);
    KelDebug::Log(Source::BKGUEInput, "new GAMEPAD controller: {0}; TOTAL: {1} {2}",
                  control.Owner().Parent()->Name() + control.View().FullName(), m_selectable.size(), control.monopolist);

    if (control.monopolist && IsShown(control)) {
        ActivateControllerManually(control);
        SetPriorityMode(true);
    } else {
        control.Selectable()->SetIsInteractable(!m_isPriorityMode);
    }
    if (!m_current) SelectNew();
}

void BKGUEInput::Remove(BKController& control, bool clearing, bool choosesAnew) {
    std::erase(m_actionable, &control);
    if ((!clearing && !m_pages->IsGamepad()) || !Holds(m_selectable, &control)) return;
    std::erase(m_selectable, &control);
    std::erase(m_lastWindowControllers, &control);
    if (m_current != &control) return;
    if (clearing && control.Selectable()) control.Selectable()->Deselect();
    if (choosesAnew) SelectNew();
}

void BKGUEInput::Clear() {
    // Esc and the other hot keys are keys of the keyboard too, so they go on working whatever device comes next.
    const Controls hotKeys = m_actionable;
    for (const Controls* list : {&m_selectable, &m_lastWindowControllers}) {
        const Controls controls = *list;
        for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
            if (*control) Remove(**control, true, false);
        }
    }
    std::ranges::copy_if(hotKeys, std::back_inserter(m_actionable),
                         [this](const auto& control) { return control && !Holds(m_actionable, control.Get()); });
    m_current = nullptr;
}

void BKGUEInput::ActivateControllerManually(BKController& control) {
    if (m_current == &control) return;
    KelDebug::Log(Source::BKGUEInput, control.View(), "ActivateControllerManually");
    control.JoyFocus();
}

void BKGUEInput::OnJoySelect(BKController& control) {
    KelDebug::Log(Source::BKGUEInput, "JOY: {0}", control.View().FullName());
    m_current = control;
    m_story.emplace_back(control);
    // With the keyboard at hand, a field that comes into focus takes the typing at once.
    if (auto* field = dynamic_cast<BKInput*>(&control); field && m_input->NavigatesByKeys()) field->ActivateInput();
}

void BKGUEInput::SelectNew() {
    const bool hasPriority = PriorityExists();
    SetPriorityMode(hasPriority);
    KelDebug::Log(Source::BKGUEInput, "SelectNew; monopolists presented: {0}", hasPriority);
    std::erase_if(m_story, [this](const auto& control) { return !control || !Holds(m_selectable, control.Get()); });

    Controls candidates = m_lastWindowControllers;
    candidates.insert(candidates.end(), m_story.rbegin(), m_story.rend());
    candidates.insert(candidates.end(), m_selectable.begin(), m_selectable.end());
    for (const auto& control : candidates) {
        if (IsShown(control) && !control->spends && (!hasPriority || control->monopolist))
            return ActivateControllerManually(*control);
    }
}

bool BKGUEInput::PriorityExists() const {
    return std::ranges::any_of(m_selectable, [](const auto& control) { return IsShown(control) && control->monopolist; });
}

void BKGUEInput::SetPriorityMode(bool isOn) {
    if (std::exchange(m_isPriorityMode, isOn) == isOn) return;
    KelDebug::Log(Source::BKGUEInput, "SetPriorityMode {0}", isOn);
    for (const auto& control : m_selectable) {
        if (control && control->Selectable()) control->Selectable()->SetIsInteractable(!isOn || control->monopolist);
    }
}

void BKGUEInput::OnContEnabled(BKController& control) {
    if (!m_pages->IsGamepad()) return;
    if (!Holds(m_selectable, &control)) m_selectable.emplace_back(control);
    if (!control.monopolist) return;
    if (!m_isPriorityMode) SelectNew();
    SetPriorityMode(true);
}

void BKGUEInput::OnContDisabled(BKController& control) {
    if (std::erase(m_selectable, &control) > 0) {
        KelDebug::Log(Source::BKGUEInput, control.View(), "cont disabled and removed from list; {0} left", m_selectable.size());
    }
    std::erase(m_lastWindowControllers, &control);
    if (m_current != &control) return;
    KelDebug::Log(Source::BKGUEInput, "current GAMEPAD cont was disabled");
    // A screen that put the focus somewhere else on purpose, as a form does that gives the caret to the next field, keeps it.
    const Engine::Selectable* focused = m_canvas->Focus().Current();
    if (focused && !focused->Owner().IsInside(control.Owner())) return;
    SelectNew();
}

}  // namespace Orv
