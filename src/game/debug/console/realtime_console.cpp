/*
 * Runs the console's loop: each frame it passes on waiting log lines and looks for the key or
 * touch hold that switches it. While open, a subscription to the debug overlay calls Draw, which
 * shows the history's tail, edits the typed line and handles keys and hints. A sent line goes
 * through Check to RunCommand, which records it and announces a recognised cheat on the bus. Log
 * lines come back through Reaction into the same history.
 */
#include "game/debug/console/realtime_console.h"

#include "engine/assets/fields.h"
#include "engine/debug_gui/debug_gui.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/window/device_info.h"
#include "engine/window/window.h"
#include "game/contracts/messages/cheat_message.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/debug/console/debug_line_message.h"
#include "game/foundation/build_facts.h"
#include "game/foundation/helpers/rich_text.h"
#include "game/foundation/launch_settings.h"

namespace Orv {
namespace {

using ExtensionMethods::FormatString;

constexpr std::size_t kOpeningTouches = 4;
constexpr float kHeightShare = 0.25f;
constexpr float kHintWidthShare = 0.125f;

int LinesThatFit(int screenHeight) {
    // A quarter of the screen less 48 pixels, in whole lines, plus one: a height of 1080 leaves
    // 270 - 48 = 222 pixels to divide.
    return (screenHeight / 4 - 48) / DebugGui::kLineHeight + 1;
}

// Tab is left out because it walks through the hints, which any other key press clears.
bool IsOtherKeyPress(const InputEvent& event) {
    const auto* key = std::get_if<KeyEvent>(&event);
    return key && key->isDown && key->key != Key::Tab;
}

}  // namespace

void RealtimeConsole::Describe(Fields& fields) {
    fields.Optional("debug", m_debug);
    fields.Optional("hintHeight", m_hintHeight);
    fields.Optional("hintHeightAdditional", m_hintHeightAdditional);
    fields.Optional("version", m_version);
    fields.Optional("showLogsInConsole", m_showLogsInConsole);
    fields.Optional("logFile", m_logFile);
    fields.Optional("openButton", m_openButton);
    fields.Optional("timeForTouchOpenConsole", m_timeForTouchOpenConsole);
}

void RealtimeConsole::Inject(Container& services) {
    services.Fill(m_keys, m_window, m_world);
    m_dataFolder = services.Get<LaunchSettings>().dataFolder;
    m_ui = &services.Get<IUI>();
    m_input = &services.Get<IInput>();
}

void RealtimeConsole::OnCreated() {
    // Comes before the early return, so the input hears of the console opening and closing even
    // when `m_debug` is off.
    AddSubscriber(*m_input);
    if (!m_debug) return;
    const auto file = m_dataFolder / (m_logFile.empty() ? fmt::format("{}.log", kProductName) : m_logFile);
    Log::Info("{} fullPath: {}", Owner().Name(), FormatString(file.string(), "color:green"));
    m_log = std::make_unique<RealtimeDebug>(file);
    m_log->AddSubscriber(*this);
    Log::Info("{}{}", Owner().Name(), FormatString(" awake!", "color:green"));
}

void RealtimeConsole::OnFirstFrame() {
    AddSubscriber(*m_ui);
}

void RealtimeConsole::OnDestroyed() {
    // The drawing callback holds `this`, and so does the log as its subscriber, so both end here.
    m_drawing.End();
    m_log.reset();
}

void RealtimeConsole::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::Debug || !m_showLogsInConsole) return;
    const auto line = Unpack<DebugLineMessage>(parameters);
    m_history.AddLog(line.text, line.context);
}

void RealtimeConsole::OnFrame() {
    // Lines written on other threads are only queued when they are logged; this call announces
    // them on the game's thread.
    if (m_log) m_log->AnnounceWaitingLines();
    // The machine's facts are detected once for the process and belong to no world.
    if (!DeviceInfo::Current().isMobile && m_keys->WasPressed(m_openButton)) return Switch();
    FollowTouches();
}

// With the default 2 seconds, four fingers laid down at 10 s switch the console at 12 s. Lifting
// one earlier drops the deadline, and the next hold counts from its own start.
void RealtimeConsole::FollowTouches() {
    if (m_keys->Touches().size() < kOpeningTouches) return m_touchDeadline.reset();
    if (!m_touchDeadline) m_touchDeadline = Time::Unscaled() + m_timeForTouchOpenConsole;
    if (Time::Unscaled() < *m_touchDeadline) return;
    // Infinity keeps a continued hold from switching again; fewer than four touches reset it.
    m_touchDeadline = kInfinity;
    Switch();
}

void RealtimeConsole::Switch() {
    // The exchange stores this frame and returns that of the last switch, so a second call in one
    // frame, say from the key and the Close button, does not undo the first.
    if (std::exchange(m_switchedInFrame, Time::Frame()) == Time::Frame()) return;
    m_isOpen = !m_isOpen;
    m_drawing = m_isOpen ? m_world->Get<DebugGui>().pass.Subscribe([this](DebugGui& gui) { Draw(gui); }) : Subscription();
    m_window->SetTextEntry(m_isOpen);
    ResetInput();
    // Sent last, so that subscribers find the new state and an emptied line.
    Event(Message::ConsoleStatusChanged, {m_isOpen});
}

void RealtimeConsole::ResetInput() {
    m_typed.clear();
    m_history.Rewind();
}

// The reset follows the run because it clears the very string that RunCommand reads by reference,
// and because the place must end up behind the command just added.
void RealtimeConsole::Check() {
    if (!m_typed.empty()) RunCommand(m_typed);
    ResetInput();
}

void RealtimeConsole::RunCommand(const std::string& line) {
    const auto words = Split(line, ' ');
    // A first word that reads as a number is refused before the enum is parsed, so "3" counts as
    // not found.
    const auto cheat = ParseInt(words[0]) ? std::nullopt : ParseEnum<Cheat>(words[0], true);
    if (!cheat) Log::Error("Cheat '{0}' is not found!", words[0]);
    // `None` parses as a cheat but is recorded as not found, without the error above.
    const bool isRecognised = cheat && cheat != Cheat::None;
    m_history.AddCommand(line, isRecognised);
    if (!isRecognised) return;

    // The second word becomes either the number or the text: "50" gives 50 and an empty text,
    // "abc" gives 0 and "abc". Further words reach the receiver only within `line`.
    const std::string argument = words.size() > 1 ? words[1] : "";
    const auto number = ParseFloat(argument);
    const std::string text = number ? "" : argument;
    if (m_debug) Log::Info("Use cheat [{}]! Parameters [float:{}; string:{}]", *cheat, number.value_or(0), text);
    Event(Message::Cheat, Pack(CheatMessage{.cheat = *cheat, .number = number.value_or(0), .text = text, .line = line}));
}

void RealtimeConsole::Draw(DebugGui& gui) {
    const Vec2 screen = m_window->Size();
    const float row = screen.y * kHeightShare;
    gui.Panel("Realtime Console " + m_version, {5, 5, screen.x - 10, row + 35}, [&] {
        gui.Label({5, 5, screen.x - 20, row}, m_history.Tail(LinesThatFit(ToInt(screen.y))));
        gui.TextField({5, row, screen.x - 215, 30}, "Cheat", m_typed);
        if (gui.Button({screen.x - 205, row, 95, 30}, "Send")) Check();
        if (gui.Button({screen.x - 110, row, 95, 30}, "Close")) Switch();
    });
    // Keys come after the text field, so a recalled command or chosen hint replaces what the field
    // left in the line. Hints are then gathered from that final text.
    HandleKeys();
    CollectHints();
    if (!m_hints.empty()) DrawHints(gui, screen);
}

void RealtimeConsole::HandleKeys() {
    const Input& input = *m_keys;
    if (std::ranges::any_of(input.Events(), IsOtherKeyPress)) {
        m_hints.clear();
        m_highlightedHint = -1;
    }
    if (input.WasPressed(Key::Enter)) Check();
    // Down gives 1 and Up -1, towards newer and older commands; both together cancel out.
    if (const int direction = input.WasTyped(Key::Down) - input.WasTyped(Key::Up)) {
        if (const std::string* command = m_history.Step(direction)) m_typed = *command;
    }
    if (input.WasTyped(Key::Tab) && !m_hints.empty()) {
        // From -1 the first Tab picks hint 0; with 3 hints, 2 is followed by 0.
        m_highlightedHint = (m_highlightedHint + 1) % static_cast<int>(m_hints.size());
        m_typed = m_hints[static_cast<std::size_t>(m_highlightedHint)];
    }
}

// Adds to the list without clearing it, so the other matches survive when Tab fills in a whole
// name. The count check keeps repeated calls from adding a name twice. Names are lowered but the
// typed text is not, so a capital letter matches nothing.
void RealtimeConsole::CollectHints() {
    if (m_typed.empty()) return;
    for (const Cheat cheat : EnumValues<Cheat>()) {
        const std::string name = ToLower(EnumName(cheat));
        if (name.starts_with(m_typed) && std::ranges::count(m_hints, name) == 0) m_hints.push_back(name);
    }
}

void RealtimeConsole::DrawHints(DebugGui& gui, Vec2 screen) const {
    // Coloured in a copy, since Tab puts entries of `m_hints` into the typed line, where colour
    // tags would spoil the command.
    std::vector<std::string> lines = m_hints;
    if (m_highlightedHint >= 0) lines[m_highlightedHint] = FormatString(lines[m_highlightedHint], "color:yellow");
    // By default 3 hints take 16 * 3 = 48 pixels, in a panel 25 higher, 73. It starts at row + 40,
    // where the main panel ends: 5 + row + 35.
    const Vec2 size(screen.x * kHintWidthShare, m_hintHeight * static_cast<float>(lines.size()));
    gui.Panel("HINTS", {15, screen.y * kHeightShare + 40, size.x, m_hintHeightAdditional + size.y},
              [&] { gui.Label({12, 18, size.x, size.y + 13}, Join(lines, "\n")); });
}

}  // namespace Orv
