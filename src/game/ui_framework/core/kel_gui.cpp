/*
 * Offers the UI's common services as free functions, so that callers need not hold the manager.
 * Most of them fetch it through `Manager()` and, when there is none, do nothing or return a
 * neutral value. `SetManager` must therefore come before calls that are meant to have an effect.
 * The localizer, font, resolution scale and time of the last click lie in `KelSharedState` and can
 * be set without a manager.
 */
#include "game/ui_framework/core/kel_gui.h"

#include "game/ui_framework/animation/kel_animation_presets.h"
#include "game/ui_framework/animation/tween_adapter.h"
#include "game/ui_framework/core/kel_manager.h"
#include "game/ui_framework/core/kel_shared_state.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv::KelGUI {
namespace {

constexpr float kEasternFontFactor = 0.9f;
constexpr int kUnlocalizedCallsPerWarning = 110;
#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

KelSharedState& State() {
    return KelSharedState::Get();
}

/// Null, with a warning now and then, while there is none.
const KelLocalizer* Localizer() {
    KelSharedState& state = State();
    // The count rises only while the localizer is missing, so one in 110 such lookups logs a
    // warning instead of all of them.
    if (!state.localizer && ++state.unlocalizedCalls % kUnlocalizedCallsPerWarning == 0) {
        KelDebug::Warning(KelDebug::Source::Core, "localizer is NULL");
    }
    return state.localizer.Get();
}

}  // namespace

// Logs an error when there is no manager but still returns null, so callers must check the result.
// Where a missing manager is normal, ask `ManagerExists` first, which logs nothing.
KelManager* Manager() {
    if (!ManagerExists()) KelDebug::Error(KelDebug::Source::Core, "manager is null");
    return State().manager.Get();
}

bool ManagerExists() {
    return State().manager != nullptr;
}

void SetManager(KelManager& manager) {
    State().manager = manager;
}

// Null is allowed and makes `Localize` return its keys unchanged.
void SetLocalizer(KelLocalizer* localizer) {
    State().localizer = localizer;
}

void SetCurrentFont(std::string family, bool isEastern) {
    State().fontFamily = std::move(family);
    // Set anew each time, so switching between fonts does not pile up factors.
    State().fontFactor = isEastern ? kEasternFontFactor : 1;
}

void Event(KelEvent e, const KelParams& param, float delay) {
    if (auto* manager = Manager()) manager->Event(e, param, delay);
}

void Input(KelKeys key, bool down) {
    if (auto* manager = Manager()) manager->ManagerInputHandler(key, down);
}

void Show(KelWindow window, const KelParams& param) {
    if (auto* manager = Manager()) manager->Show(window, param);
}

void Show(const KelWindows& windows) {
    if (auto* manager = Manager()) manager->Show(windows);
}

void Hide(const KelWindows& windows) {
    if (auto* manager = Manager()) manager->Hide(windows);
}

void Kill(const KelWindows& windows) {
    if (auto* manager = Manager()) manager->Kill(windows);
}

bool WindowExists(KelWindow window) {
    const auto* manager = Manager();
    return manager && manager->WindowExists(window);
}

KelController* GetWindowController(KelWindow window) {
    const auto* manager = Manager();
    return manager ? manager->GetWindowController(window) : nullptr;
}

Vec2 GetWindowPosition(KelWindow window) {
    const auto* manager = Manager();
    return manager ? manager->GetWindowPosition(window) : Vec2(0);
}

int GetWindowSiblingIndex(KelWindow window) {
    const auto* manager = Manager();
    return manager ? manager->GetWindowSiblingIndex(window) : -1;
}

void SetWindowSiblingIndex(KelWindow window, int index) {
    if (auto* manager = Manager()) manager->SetWindowSiblingIndex(window, index);
}

// The lookup itself is static; the manager is only checked for, and without one the answer is a
// default `KelWindow`.
KelWindow GetWindow(const KelController& controller) {
    return Manager() ? KelManager::GetParentWindowType(controller) : KelWindow{};
}

KelController* GetController(KelItem item, int index) {
    const auto* manager = Manager();
    return manager ? manager->GetController(item, index) : nullptr;
}

KelController::List GetTutorialController(int id) {
    const auto* manager = Manager();
    return manager ? manager->GetTutorialController(id) : KelController::List();
}

std::shared_ptr<Template> GetPrefab(KelItem item) {
    const auto* manager = Manager();
    return manager ? manager->GetItemPrefab(item) : nullptr;
}

// A key without a translation comes back as its own text, so a caller cannot tell a miss from a
// hit. `TryLocalize` can.
std::string Localize(const Value& key) {
    if (key.IsNull()) return "NULL";
    const std::string text = key.ToString();
    const KelLocalizer* localizer = Localizer();
    return localizer ? localizer->TryLocalize(text).value_or(text) : text;
}

std::string Localize(const Value& key, const FormatArgument& value) {
    // The key is translated first and the value filled in afterwards, so the placeholder belongs
    // in the translated text.
    return FormatList(Localize(key), {&value, 1});
}

std::string LocalizeDefault(const Value& key) {
    if (key.IsNull()) return "NULL";
    const KelLocalizer* localizer = Localizer();
    return localizer ? localizer->LocalizeDefault(key.ToString()) : key.ToString();
}

std::optional<std::string> TryLocalize(const Value& key) {
    // Reads the localizer from the state directly, so a missing one is neither counted nor warned
    // about.
    return key.IsNull() || !State().localizer ? std::nullopt : State().localizer->TryLocalize(key.ToString());
}

Vec2 ReferencedResolution() {
    const auto* manager = Manager();
    return manager ? manager->referencedResolution : KelCommon::DeveloperResolution;
}

void SetReferencedResolution(Vec2 size) {
    if (auto* manager = Manager()) manager->referencedResolution = size;
}

float ResolutionScale() {
    return State().resolutionScale;
}

void SetResolutionScale(float scale) {
    State().resolutionScale = scale;
}

Vec2 ReferencedScaledResolution() {
    // A reference of 1920 by 1080 at a scale of 0.5 gives 960 by 540.
    return ReferencedResolution() * ResolutionScale();
}

const KelResolutionParams& ResolutionParameters() {
    // Static because a reference to it is returned and must outlive the call.
    static const KelResolutionParams kAsDesigned;
    const auto* manager = Manager();
    return manager ? manager->ResolutionParameters() : kAsDesigned;
}

std::string TexturesPath() {
    const auto* manager = Manager();
    return manager ? manager->texturesPath : "";
}

float GlobalAnimationTime() {
    const auto* manager = Manager();
    // Follows the game's time scale: 0.2 at a scale of 0.5 gives 0.1, and a scale of zero gives
    // zero.
    return manager ? manager->globalAnimationTime * Time::Scale() : 0;
}

float MinimumDelayBetweenClicks() {
    const auto* manager = Manager();
    return manager ? manager->minimumDelayBetweenClicks : 0;
}

// Granting a click also records its time, so ask once per click; a second question straight after
// is refused.
bool ClickPermission() {
    const double now = Time::Real();
    // With a minimum of 0.3 and the last click at 10.0, one at 10.2 is refused and one at 10.4
    // passes. A refusal leaves the recorded time alone, so hasty clicking does not lengthen the
    // wait. The gap must exceed the minimum, not just equal it.
    if (now - State().lastClickTime <= MinimumDelayBetweenClicks()) {
        KelDebug::Log(KelDebug::Source::Core, "click aborted: global click interval restriction");
        return false;
    }
    State().lastClickTime = now;
    return true;
}

bool BlockingAnimationExists(const Tweener& tweener) {
    for (const std::string& label : tweener.PlayingLabels()) {
        // The mark counts anywhere in the label, not just at its end, so labels of animations that
        // should not block clicks must not contain it.
        if (!Contains(label, "_B")) continue;
        KelDebug::Log(KelDebug::Source::Input, "click aborted: there are incomplete animations with global block ({0})", label);
        return true;
    }
    return false;
}

ITweenAnimation& TweenService() {
    // Owners kill their tweens as they go, which may be after the manager.
    ITweenAnimation* injected = ManagerExists() ? Manager()->TweenService() : nullptr;
    // Without a manager the world's own tweens serve.
    return injected ? *injected : System<TweenAdapter>();
}

// Does nothing when either the manager or its presets are missing.
void PlayAnimationPreset(KelAnimationEvent e, RectTransform& target, KelView& view) {
    if (const auto* manager = Manager(); manager && manager->AnimPresets())
        manager->AnimPresets()->AssignAnimation(e, target, view);
}

void Debug(const std::string& key, const Value& value, bool force) {
    // `force` lifts only the limit to debug builds; a manager is needed in either case.
    if ((kIsDebugBuild || force) && ManagerExists()) Manager()->SetDebugLine(key, value.ToString());
}

void ClearDebug() {
    if (ManagerExists()) Manager()->ClearDebugLines();
}

// Works in release builds too, where forced lines may have been set.
void ClearDebugKey(const std::string& key) {
    if (ManagerExists()) Manager()->SetDebugLine(key, std::nullopt);
}

}  // namespace Orv::KelGUI
