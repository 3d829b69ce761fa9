#pragma once

#include "engine/canvas/events/handlers.h"
#include "engine/catalog/load_handle.h"
#include "engine/inject/injected.h"
#include "game/contracts/game_data/kinds.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/ui_framework/core/kel_controller.h"

namespace Engine {
class CanvasSystem;
class Input;
class Selectable;
}  // namespace Engine

namespace Orv {

struct WindowStatics;

class IInput;
class ILocalization;
class IMainData;
class IOptions;
class IPageManager;
class IProfile;
class IScreenTools;
class ITweenAnimation;

/// The base of every window, panel and item of the game: click sounds, tutorial steps, gamepad focus, tweens that end with it
/// and previews that load in the background. An override of `Describe`, `Inject`, `OnAwake`, `Teardown` or one of the view's
/// hooks calls its base.
class BKController : public KelController, public IFocusHandler {
public:
    static constexpr int kNone = -1;

    int sound = kNone;  ///< Of a plain view's click, or a selectable one's selection.
    int soundDeselect = kNone;
    bool soundAlways = false;    ///< Sounds on the click even when the view is selectable.
    bool soundOnClick = true;    ///< Else on the press.
    bool soundByHolder = false;  ///< The panel that holds it plays its click sound, in its own handler.
    bool cameraLock = false;     ///< Holds the hangar's camera still for as long as this exists.
    int tutorialID = kNone;
    bool tutorialInput = true;  ///< A click completes that step of the tutorial.
    bool tutorialShine = true;
    bool tutorialShineScale = false;  ///< Its shine pulses from a larger size.
    bool bt = false;                  ///< The template's second layout.
    bool monopolist = false;          ///< While one is shown, only monopolists can have the gamepad's focus.
    bool focusFirst = false;          ///< The screen's main action, where the focus starts while it is enabled.
    /// A press on it costs money, so the focus passes it by whenever it moves without the player's own Tab or arrow.
    bool spends = false;
    std::vector<ButtonKey> gamePadHotKeys;

    Signal<BKController&> OnJoySelect;
    Signal<BKController&> OnEnabled;
    Signal<BKController&> OnDisabled;

    static ITweenAnimation& TweenService();

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// The tween is killed with this controller.
    int AddTween(int id);
    void ClearTweens();
    /// Runs once after `delay` seconds of game time, unless the tweens are cleared first.
    void DelayedAction(float delay, std::function<void()> action);
    void SetAlpha(float alpha);
    void BringToFront();
    /// Leaves a message box above it, to be answered.
    void BringToFrontBelowMessageBox();

    using KelController::AddChild;
    KelController& AddChild(KelItem type, const Placement& parent, const std::string& name, bool isMonopolist);

    /// Whether its view has a "JoyFrame" to show the focus with.
    bool GamepadSelectable() const;
    bool GamePadHotKey() const { return !gamePadHotKeys.empty(); }
    bool GamepadTarget() const { return GamepadSelectable() || GamePadHotKey(); }
    /// Lets it take the focus, if a gamepad is in use.
    void AddSelectable();
    /// Null until then.
    Engine::Selectable* Selectable() const { return m_selectable.Get(); }
    void JoyFocus();
    /// Gives it the keys' focus with any device, as a main action that came after its window had counted its controls.
    void TakeFocus();
    /// Marks it as one whose press costs money, or not; one that comes to cost money while it has the focus hands it on.
    void SetSpends(bool isSpending);

    /// Shows an entity's preview in a widget, or failing that the sprite of the default name. False when it is there or on its
    /// way already.
    bool LoadEntitySpriteAsync(KelView& view, const std::string& widgetName, EntityType entityType, int entityId,
                               const std::string& defaultSpriteName = {});
    /// Makes the next request load again.
    void EntitySpriteReset();

    bool AnswersTutorialStep(int id) const override { return id == tutorialID; }
    void OnFocused() override { OnJoySelect.Emit(*this); }

protected:
    virtual void SpriteLoadCallback(KelView& view, const std::string& widgetName, bool defaultSpriteLoaded);

    void OnAwake() override;
    void Teardown() override;
    void OnSwitchedOn() override { OnEnabled.Emit(*this); }
    void OnSwitchedOff() override { OnDisabled.Emit(*this); }
    void OnChildAdded(KelController& child) override;
    void OnUnregistering() override;
    void OnViewClick(const KelViewEventArgs& e) override;
    void OnViewMouseDown(const KelViewEventArgs& e) override;
    void OnViewSelect(const KelViewEventArgs& e) override;
    void OnViewDeselect() override;

    IInput* m_input = nullptr;
    IProfile* m_profile = nullptr;
    IOptions* m_options = nullptr;
    ILocalization* m_localization = nullptr;
    IMainData* m_mainData = nullptr;
    IScreenTools* m_tools = nullptr;  ///< Null where the game's screens are not running.
    Injected<IPageManager> m_pages;   ///< Taken at `Inject` wherever a UI runs, so that every screen of the game has it.
    WindowStatics* m_statics = nullptr;
    Engine::CanvasSystem* m_canvasSystem = nullptr;
    const Engine::Input* m_keys = nullptr;  ///< The devices' own, beneath the game's input.

private:
    void PlayClickSound(int sound) const;
    /// The one live load of a widget. Releasing its handle also keeps a late result from being shown.
    struct SpriteLoad {
        Handle<KelView> view;
        std::string widgetName;
        std::string key;
        AssetHandle<Sprite> handle;
    };

    bool SoundsOnPointer() const { return soundAlways || !View().isSelectable; }
    SpriteLoad& LoadOf(KelView& view, const std::string& widgetName);
    void StartLoad(SpriteLoad& load, std::string key, AssetHandle<Sprite> handle, const std::string& defaultKey, bool isDefault);

    std::vector<int> m_tweens;
    std::vector<SpriteLoad> m_spriteLoads;
    Handle<Engine::Selectable> m_selectable;
    bool m_isAddingMonopolist = false;
};

}  // namespace Orv
