#pragma once

#include "game/contracts/ui_layer/i_input.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "game/ui_layer/pages/page_manager.h"
#include "support/game_fixture.h"

namespace Testing {

/// Keys and devices that a test decides.
class ScriptedInput final : public Orv::SenderBase, public Orv::SubscriberBase, public Orv::IInput {
public:
    void Press(Orv::ButtonKey key) { Event(Orv::Message::Button, {key, Orv::ButtonMode::Down}); }
    bool IsMobile() const override { return false; }
    Orv::ControlsType ControlsType() const override { return device; }
    bool ForceGamepad() const override { return false; }
    bool NavigatesByKeys() const override { return false; }
    void LockCursor(bool doLocking) override { isCursorLocked = doLocking; }

    Orv::ControlsType device = Orv::ControlsType::MouseAndKeyboard;
    bool isCursorLocked = false;
};

/// Keeps what crosses the UI's event bus, and what the UI service sends.
class Overheard final : public virtual Orv::IKelEventHandler, public virtual Orv::ISubscriber {
public:
    void KelEventHandler(Orv::KelEvent e, const Orv::KelParams& param) override { events[e].push_back(param); }
    void Reaction(Orv::Message message, const Orv::Parameters& parameters) override { messages[message].push_back(parameters); }

    std::map<Orv::KelEvent, std::vector<Orv::KelParams>> events;
    std::map<Orv::Message, std::vector<Orv::Parameters>> messages;
};

/// The real game at its loader, with the hangar's scene loaded. Every window but the shared ones and those of start-up is blank,
/// so that only the UI's own layer is under test.
class ScreensTest : public GameTest {
protected:
    void SetUp() override;

    static Orv::PageManager& Manager() { return dynamic_cast<Orv::PageManager&>(*Orv::BKGUEManager::Pages()); }
    /// The names of the open windows, sorted.
    static std::string OpenWindows();
    /// Raises the event, and lets the animations end.
    void Raise(Orv::KelEvent e, const Orv::KelParams& param = {});
    void Request(const Orv::KelParams& request) { Raise(Orv::KelEvent::LayoutRequest, request); }
    void Back();
    void LoadMap(std::string_view name);
    void EnterHangar() { Request({Orv::BKPage::Hangar}); }
    /// Makes a template below the hangar's window.
    Engine::SceneObject& Place(std::string_view json);

    std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>();
    Overheard heard;
    TemporaryFolder overlay;
};

}  // namespace Testing
