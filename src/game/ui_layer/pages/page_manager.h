#pragma once

#include <deque>

#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/contracts/ui_layer/page.h"
#include "game/ui_framework/core/kel_manager.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Engine {
class Input;
class World;
}  // namespace Engine

namespace Orv {

class BKGUEInput;
class IDevelopmentData;
class IUnitBehaviour;
class IInput;
class IMainData;
class IMapEntity;
struct WindowStatics;
class IProfile;
class IScreenTools;
class ISceneManager;
enum class MapType : int;

/// Which of the battle's windows are up.
ENUM(BattleLayoutMode, Normal, Spectator, PlayersTable, Hidden);

/// The game's UI root. It knows the current page, lays out what is requested of it, in the hangar one request at a time, and
/// knows the way back. A request is a bag with a `BKPage` or a `KelWindow`, whose other values go on to the windows.
class PageManager final : public KelManager, public IPageManager {
public:
    bool IsBattle() const override { return m_isBattle; }
    bool BattleUIInited() const override { return m_isBattleUIInited; }
    bool IsEndBattle() const override { return m_isEndBattle; }
    bool IsGamepad() const override;
    bool IsTutorial() const override;
    bool IsOffered(BKPage page) const override;
    bool IsOffered(KelWindow window) const override { return IsBuilt(window); }
    void Layout(BKPage page, const KelParams& param = {}) override;
    void NavigateBack() override;
    void Event(KelEvent e, const KelParams& param = KelParams::Empty(), float delay = 0) override {
        KelManager::Event(e, param, delay);
    }
    bool WindowExists(KelWindow window) const override { return KelManager::WindowExists(window); }
    void Hide(const KelWindows& windows) override { KelManager::Hide(windows); }
    int GetWindowSiblingIndex(KelWindow window) const override { return KelManager::GetWindowSiblingIndex(window); }
    void SetWindowSiblingIndex(KelWindow window, int index) override { KelManager::SetWindowSiblingIndex(window, index); }
    KelController* GetWindowController(KelWindow window) const override { return KelManager::GetWindowController(window); }
    const KelResolutionParams& ResolutionParameters() const override { return KelManager::ResolutionParameters(); }
    Vec2 ReferencedResolution() const override { return referencedResolution; }

    BKPage CurrentPage() const { return m_page; }
    void Layout(const KelParams& request);
    void BattleLayout(BattleLayoutMode mode);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;
    void EnableOrShow(KelWindow window) override;

private:
    void ManagerAwake() override;
    void Init() override;
    void Update() override;
    void UpdateEventHandler(KelUpdateType type) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnResolutionChange(const KelResolutionParams& param) override;
    void ReadDeveloperKeys();
    void LevelLoaded(const IMapEntity& map);
    void EnterHangarMap();
    void EnterBattleMap(MapType type);
    void OnUnitDestroyed(const IUnitBehaviour* unit);
    void OnKey(const KelParams& param);
    /// The events that ask for a window of the hangar's or go back from one.
    void OnWindowAsked(KelEvent e, const KelParams& param);
    void BattleInput(ButtonKey key);
    void AskMessageBox(const KelParams& request);
    void OnMessageBoxResult(const KelParams& result);
    void LocalizeWindows();
    void SwitchFont(bool isEast);

    // page_queue.cpp
    void KelEventPostHandler(KelEvent e, const KelParams& param) override;
    void OnWindowOpened(KelWindow window) override;
    void OnWindowClosing(KelWindow window) override;
    void OnWindowAnimated(KelWindow window, KelAnimationEvent e) override;
    void LayoutRequest(const KelParams& request);
    bool LayoutToQueue(bool isWindow, KelWindow window) const;
    void ProceedLayoutQueue();
    void OnRequestedWindowGone();
    void ForgetRequest();

    // page_layouts.cpp
    void SetPage(const KelParams& request);
    void SetWindow(const KelParams& request);
    void HangarLayout();
    void SettingsLayout();
    void DonationLayout(const KelParams& request);
    void StatLayout(const KelParams& request);
    bool IsBuilt(KelWindow window) const { return SourcesDictWnd().Contains(window); }
    /// Leaves out a window that this build of the game does not have.
    void Open(KelWindow window, const std::optional<KelParams>& param = std::nullopt);
    void OpenOrSetUp(KelWindow window, const KelParams& param);
    bool AnyExists(const KelWindows& windows) const;

    // battle_layouts.cpp
    void ToggleUnitSelection(const KelParams& request);
    /// The request for the unit selection that the player's own key or button makes.
    static KelParams UnitSelectionByPlayer();
    void EnableOrShowAll(const KelWindows& windows);
    void HideBattleLayout();
    void DisableWindows(const KelWindows& windows);

    // back_navigation.cpp
    void NavigateBackBattle();
    void NavigateBackHangar();
    void LeaveStat();
    void LeaveSocial();
    void LeaveOverlay(KelWindow window);
    void HideAndReturn(const KelWindows& windows, BKPage pageBelow);
    void ReturnToStorage();

    ISceneManager* m_scenes = nullptr;
    IInput* m_input = nullptr;
    IScreenTools* m_tools = nullptr;
    IMainData* m_mainData = nullptr;
    IProfile* m_profile = nullptr;
    IDevelopmentData* m_developmentData = nullptr;
    WindowStatics* m_statics = nullptr;
    Engine::Input* m_keys = nullptr;  ///< The keyboard's and the pointer's, beneath the game's own input.
    Engine::World* m_world = nullptr;

    std::shared_ptr<Template> m_dataTemplate;  ///< Optional; made anew in each battle.
    std::string m_baseFont;
    std::string m_eastFont;
    bool m_pcResolutionBattleOnly = true;
    bool m_isEastFont = false;
    Handle<BKGUEInput> m_inputManager;

    BKPage m_page = BKPage::Hangar;
    BKPage m_beforeStorage = BKPage::None;
    MapType m_previousMapType{};
    bool m_bundlesLoaded = false;
    bool m_versionMatches = false;

    std::deque<KelParams> m_layoutQueue;
    BKPage m_requestedPage = BKPage::None;
    KelWindow m_requestedWindow = KelWindow::None;
    bool m_hasRequestedWindowVanished = false;  ///< It closed without an animation whose end could tell.
    bool m_afterHangarLayout = false;
    bool m_hangarLayoutCompleted = false;
    KelWindows m_layoutCompletion;  ///< The windows that the hangar's layout still waits for.

    MessageBoxType m_shownBox = MessageBoxType::None;
    std::deque<KelParams> m_waitingBoxes;

    KelWindows m_lockedWindows;  ///< Kept out of the battle's layout.
    BattleLayoutMode m_battleLayoutMode = BattleLayoutMode::Normal;
    bool m_isBattle = false;
    bool m_isBattleUIInited = false;
    bool m_isEndBattle = false;
    bool m_isHangarMapChanging = false;  ///< From the word that the hangar's map changes until the new one is loaded.
    bool m_isSpectator = false;
    bool m_dontShowUiAfterUnitSelection = false;  ///< The player's unit is dead.
};

}  // namespace Orv
