/*
 * Declares the one object through which screens reach the selection, the sales, the battle unit
 * and the canvas's measures. Much of it is a view of other objects: the selection lives in the
 * scene's BKGUEHangarData, held by a handle that can be empty, and units come from the game's
 * data. Its own state is the slot and set choices, the sales deadline and the battle counters,
 * which change as messages and events pass through. Inject must run before OnCreated, which uses
 * the audio service, and the canvas is known only after OnCreated.
 */
#pragma once

#include <deque>

#include "engine/core/signal.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/ui_framework/core/kel_signals.h"
#include "game/ui_layer/service/bkgue_converter.h"

namespace Engine {
class Audio;
class CanvasSystem;
class KeyValueStore;
}  // namespace Engine

namespace Orv {

class IBank;
class IMainData;
class IOptions;
class IPageManager;

/// The UI service, on the UI's root. It bridges the message bus and the UI's event bus, keeps the selection in step with what
/// passes, and counts the sales down.
class BKGUEStatic final : public MonoSenderBase, public IUI, public virtual IKelEventHandler {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;
    void Layout(BKPage page, const Parameters& parameters) override;
    void NavigateBack() override;

    // Not to be called before OnCreated, which finds the canvas.
    Engine::Canvas& Canvas() const override { return *m_canvas; }
    RectTransform& CanvasRect() const override;
    // What a length in screen pixels is multiplied by to get canvas units.
    float CanvasCoefficient() const override;
    Vec2 WorldToCanvasPoint(const Vec3& targetPosition, const IMainCamera& mainCamera) const override;
    float PCResolutionFactor() const override { return m_pcResolutionFactor; }
    bool PCScale() const override { return m_isPCScale; }
    // Does nothing if the mode is already the one asked for.
    void SetPCScale(bool isOn) override;
    const UIColors& Colors() const override { return m_colors; }
    // Takes effect the next time that the audio looks for its listener, and matters only while no
    // camera is found.
    void EnableListener(bool isOn) override { m_isListening = isOn; }
    void AddDebug(const std::string& line) override;
    /// The newest first.
    const std::deque<std::string>& DebugStrings() const { return m_debugStrings; }

    const FullScreenSales& FullScreenSale() const override { return m_fullScreenSales; }
    // Seconds until the earliest known sale ends; below 1 if it is over or there is none.
    int SaleMinTime() const override;

    // The scene's data hands itself over once its map has loaded, and passes null on its
    // destruction if it is still the current one.
    void SetData(BKGUEHangarData* data, bool isHangar) override;
    BKGUEHangarData* Data() const override;
    // Tests the handle alone, so it suits a caller that must not touch the data, such as one being
    // destroyed.
    bool DataExists() const override { return m_data != nullptr; }
    IUIUnit* CurrentUnit() override;
    IUIEntity* CurrentEntity() const override;
    std::vector<UIParameter> EntityParameters() const override;
    std::vector<UIParameter> EntityParametersShared() const override;
    IUIEntity* CurrentWeapon() override;
    IUIEntity* LastSelectedOwnedWeapon() const override;

    int CurrentSet() override;
    void SetCurrentSet(int set) override;
    int FavoriteSet() override;
    void SetFavoriteSet(int set) override;
    bool EmptySetSelected() override;

    int CurrentSlotID() const override { return m_slotID; }
    EntityType CurrentEntityType() const override { return m_entityType; }
    void SetCurrentEntityType(EntityType type) override;
    int CurrentSlotConsumableID() const override { return m_slotConsumableID; }
    void SetCurrentSlotConsumableID(int id) override;
    int CurrentSlotTypeGroupIndex() const override;
    int CurrentSlotGroupSlotsCount() const override;
    int CurrentSlotGroupStartIndex() const override;
    std::vector<int> ConsumablesSlotGroupStartIndex() const override;

    std::vector<std::shared_ptr<VehicleModule>> UnitModules() override;
    std::vector<IUIEntity*> UnitCoUnits() override;
    std::vector<IUIEntity*> UnitConsumables() override;
    std::vector<IUIEntity*> GetUnitConsumablesOfType(EntityType type) override;
    IUIEntity* GetSlotConsumable(int slotID) override;
    IUIEntity* GetUnitConsumable(int id) override;
    ICoUnit* GetCurrentCoUnit(EntityType type) override;

    IUIUnit* GetUnit(int id) override;
    std::vector<IUIEntity*> GetUnitConsumables(int unitID) override;
    std::vector<IUIEntity*> GetUnitCoUnits(int unitID) override;
    std::vector<IUIUnit*> OwnedUnits() override;
    std::vector<IUIUnit*> AllUnits() override;
    std::vector<IUIEntity*> Weapons() override;
    std::vector<IUIEntity*> Consumables() override;
    std::vector<IUIEntity*> ClanConsumables() override;

    // An ID, 0 until a battle unit has been selected.
    int SelectedBattleUnit() const override { return m_selectedBattleUnit; }
    // Handed out as a handle, so a caller should test it before each use.
    Handle<IUnitBehaviour> CurrentBattleUnit() const override { return m_battleUnit; }
    // Null while no scene data is set.
    IndicatorTable* IndicatorsDict() const override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    // Tells whether the unit is the player's own, which decides if the news of it goes on to the
    // UI.
    bool TakeBattleUnit(IUnitBehaviour* unit);
    // Sorts an event by its kind; battle news and selection have handlers of their own.
    void FollowEvent(KelEvent e, const KelParams& param);
    void FollowBattleEvent(KelEvent e, const KelParams& param);
    // The way from the UI to the bus, closed to events that came from there.
    void SendBack(KelEvent e, const KelParams& param);
    void UpdateDiscountTime();
    // Takes the seconds left, not a date, and moves the deadline only if this sale ends sooner.
    void NoteSale(int secondsLeft);
    // Checks the deadline once a second.
    void WatchSales();
    void ShowFullScreenSales(FullScreenSales sales);

    // selection.cpp
    void OnDataInited();
    void FollowSelection(KelEvent e, const KelParams& param);
    void PickEntity(const KelParams& param);
    void PickSlot(int slotID);
    void SubscribeToCurrentUnit(int unitID);
    void LetGoOfCurrentUnit();
    IUIUnit* FirstOwnedUnit() const;

    IMainData* m_mainData = nullptr;
    IOptions* m_options = nullptr;
    IPageManager* m_pages = nullptr;
    IBank* m_bank = nullptr;
    KeyValueStore* m_prefs = nullptr;
    Audio* m_audio = nullptr;
    const CanvasSystem* m_screen = nullptr;  ///< The world's canvases, which measure the screen.

    BKGUEConverter m_converter;
    std::vector<Message> m_debugMessages;  ///< Logged as errors when they cross.
    UIColors m_colors;
    // Found on this component's own object in OnCreated.
    Handle<Engine::Canvas> m_canvas;
    float m_pcResolutionFactor = 1.5f;  ///< A factor on the canvas's scale on a desktop.
    bool m_isPCScale = false;
    // Read by the finder that OnCreated gives to the audio.
    bool m_isListening = true;
    std::deque<std::string> m_debugStrings;
    // Numbers the debug lines and is never set back, so a line keeps its number as older ones drop
    // out.
    int m_debugCount = 0;

    // Belongs to the scene, not to this service, and so can be empty between maps.
    Handle<BKGUEHangarData> m_data;
    Handle<IUIUnit> m_watchedUnit;  ///< It and this service hear each other.
    bool m_isFirstInit = true;
    bool m_modelInteraction = true;  ///< False on the way from a battle to the hangar.
    int m_slotID = -1;
    int m_slotConsumableID = -1;
    EntityType m_entityType = EntityType::None;
    int m_currentSet = -1;  ///< This and the next are -1 until they are read from the stored settings.
    int m_favoriteSet = -1;

    // The latest announced list; a new announcement replaces it whole.
    FullScreenSales m_fullScreenSales;
    int m_saleEnd = 0;  ///< Unix seconds; -1 for none.
    // Runs from the first frame, and ends when a recount finds no active sale.
    Subscription m_saleTicks;

    // The player's own unit from the latest notice of its creation.
    Handle<IUnitBehaviour> m_battleUnit;
    int m_selectedBattleUnit = 0;
    // Counts notices, not spawns, and starts again on the way to the hangar.
    int m_ownUnitsCreated = 0;
};

}  // namespace Orv
