#pragma once

#include "game/ui_framework/core/kel_event.h"
#include "game/ui_framework/core/kel_item.h"
#include "game/ui_framework/core/kel_params.h"
#include "game/ui_framework/core/kel_window_stack.h"

namespace Engine {
class RectTransform;
class Template;
class Tweener;
}  // namespace Engine

namespace Orv {

class ITweenAnimation;
class KelManager;
class KelView;
enum class KelAnimationEvent : int;
enum class KelKeys : int;
struct KelResolutionParams;

/// Turns text keys into words for the UI.
class KelLocalizer : public virtual Object {
public:
    virtual std::optional<std::string> TryLocalize(std::string_view key) const = 0;
    /// In the default language, whichever is chosen.
    virtual std::string LocalizeDefault(std::string_view key) const = 0;
};

/// The way into the UI from anywhere. Without a manager, whatever needs one logs an error and gives the empty answer.
namespace KelGUI {

/// The name by which an animation step means the whole view.
inline constexpr std::string_view WholeViewAnimationTarget = "Entire";

KelManager* Manager();
bool ManagerExists();
void SetManager(KelManager& manager);
void SetLocalizer(KelLocalizer* localizer);
/// The font that views take in their first frame; an eastern one is set a little smaller.
void SetCurrentFont(std::string family, bool isEastern);

/// `delay` is in seconds of game time.
void Event(KelEvent e, const KelParams& param = KelParams::Empty(), float delay = 0);
void Input(KelKeys key, bool down = true);

void Show(KelWindow window, const KelParams& param);
void Show(const KelWindows& windows);
void Hide(const KelWindows& windows);
void Kill(const KelWindows& windows);
bool WindowExists(KelWindow window);
KelController* GetWindowController(KelWindow window);
Vec2 GetWindowPosition(KelWindow window);
int GetWindowSiblingIndex(KelWindow window);
void SetWindowSiblingIndex(KelWindow window, int index);
/// The window that a controller is in.
KelWindow GetWindow(const KelController& controller);
KelController* GetController(KelItem item, int index = -1);
std::vector<Handle<KelController>> GetTutorialController(int id);
std::shared_ptr<Template> GetPrefab(KelItem item);

/// The key is the value's text; an unknown key stands for itself.
std::string Localize(const Value& key);
/// Puts `value` in the place of "{0}".
std::string Localize(const Value& key, const FormatArgument& value);
std::string LocalizeDefault(const Value& key);
std::optional<std::string> TryLocalize(const Value& key);

Vec2 ReferencedResolution();
void SetReferencedResolution(Vec2 size);
float ResolutionScale();
void SetResolutionScale(float scale);
Vec2 ReferencedScaledResolution();
const KelResolutionParams& ResolutionParameters();
std::string TexturesPath();
float GlobalAnimationTime();
float MinimumDelayBetweenClicks();

/// Whether a press or click may happen now; a yes starts the interval anew.
bool ClickPermission();
/// Whether a tween of the tweener with "_B" in its label is playing.
bool BlockingAnimationExists(const Engine::Tweener& tweener);
ITweenAnimation& TweenService();
void PlayAnimationPreset(KelAnimationEvent e, RectTransform& target, KelView& view);

/// Shows a line on the debug label; without `force`, only in a debug build.
void Debug(const std::string& key, const Value& value, bool force = false);
void ClearDebug();
void ClearDebugKey(const std::string& key);

}  // namespace KelGUI
}  // namespace Orv
