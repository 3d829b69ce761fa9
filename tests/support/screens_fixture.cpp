/*
 * Starts the game with most windows replaced by blank ones, and gives tests short ways to drive
 * its UI. SetUp writes the blanks to an overlay folder, binds the scripted input, and waits for
 * the loader before a test begins. Events, back navigation and placed templates are then each
 * followed by a fixed stretch of game time, so that a test looks at a settled screen.
 */
#include "support/screens_fixture.h"

#include "engine/assets/resources.h"
#include "engine/storage/files.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/messages/load_map_complete_message.h"
#include "game/contracts/ui_layer/i_ui.h"

namespace Testing {
namespace {

using namespace Orv;

constexpr float kSettleSeconds = 0.6f;

const KelWindows kRealWindows{KelWindow::Loader, KelWindow::License,    KelWindow::FactionSelection, KelWindow::MessageBox,
                              KelWindow::Locker, KelWindow::Background, KelWindow::MapLoader};

std::string BlankWindow(KelWindow window) {
    // One of them has no way to animate its closing.
    return fmt::format(R"({{"base": "UI/Window", "with": {{"id": "{}"}}, "components": {{"KelView": {{"sets": {}}}}}}})", window,
                       window == KelWindow::RateGame ? R"({"Close": null})" : "{}");
}

}  // namespace

void ScreensTest::SetUp() {
    // Of two files of one name, that in the later folder counts.
    const auto folder = overlay / "resources/UI/Windows/blank";
    std::filesystem::create_directories(folder);
    for (const KelWindow window : EnumValues<KelWindow>()) {
        // The windows in kRealWindows get no file here, so the overlay leaves their own templates
        // in force.
        if (window != KelWindow::None && !kRealWindows.Contains(window)) {
            WriteWholeFile(folder / (EnumName(window) + ".json"), BlankWindow(window));
        }
    }
    options.overlays.push_back(overlay.Path());
    options.rebind = [this](Container& services) { services.Bind<IInput>().ToInstance(input); };
    Get<IUI>().AddSubscriber(heard);
    KelManager::AddSubscriber(heard);
    // A failed wait ends SetUp here, and the test's body does not run.
    ASSERT_TRUE(RunUntil([this] { return heard.events.contains(KelEvent::AnyKeyReady); }));
    // Drops what start-up sent, so that a test finds only what came after it.
    heard.events.clear();
    heard.messages.clear();
}

std::string ScreensTest::OpenWindows() {
    std::set<std::string> names;
    // The set sorts the names, so the text does not depend on the order of the stack.
    for (const KelWindow window : Manager().WindowStack().Keys()) names.insert(EnumName(window));
    return Join(names, " ");
}

void ScreensTest::Raise(KelEvent e, const KelParams& param) {
    KelGUI::Event(e, param);
    RunSeconds(kSettleSeconds);
}

void ScreensTest::Back() {
    BKGUEManager::NavigateBack();
    RunSeconds(kSettleSeconds);
}

void ScreensTest::LoadMap(std::string_view name) {
    const auto map = Resources::Current().Load<IMapEntity>(fmt::format("Entities/Maps/{}", name));
    // The message carries a bare pointer, so the local `map` has to outlast the call. No time is
    // run afterwards, unlike in Raise and Back.
    Get<IUI>().Reaction(Message::LoadMapComplete, Pack(LoadMapCompleteMessage{.map = map.get()}));
}

SceneObject& ScreensTest::Place(std::string_view json) {
    // The hangar's window must have its controller by now, as the result is used at once.
    SceneObject& object = Manager().GetWindowController(KelWindow::Hangar)->AddChild(Template::Parse(json))->Owner();
    RunSeconds(kSettleSeconds);
    return object;
}

}  // namespace Testing
