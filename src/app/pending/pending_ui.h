/*
 * Answers the interface's queries without a layout, hangar data or a selection behind them.
 * Setters discard what they are given, so no getter changes its answer after one. Pointers come
 * back null and lists empty, while results by reference come from Nothing, which keeps one object
 * per type or throws where the type can't be built without arguments.
 */
#pragma once

#include "app/pending/nothing.h"
#include "game/contracts/profile/ui_parameter.h"
#include "game/contracts/ui_layer/i_ui.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingUI final : public SenderBase, public SubscriberBase, public IUI {
public:
    void Layout(BKPage page, const Parameters& parameters) override {}
    // Qualified because the method's own name hides the type inside this class. The call throws
    // std::logic_error if a canvas can't be built without arguments; otherwise each call gives the
    // same object.
    Engine::Canvas& Canvas() const override { return Nothing<Engine::Canvas>(); }
    RectTransform& CanvasRect() const override { return Nothing<RectTransform>(); }
    // Zero, like PCResolutionFactor below, so neither may be used as a divisor without a check.
    float CanvasCoefficient() const override { return {}; }
    // The target and the camera play no part, so each position maps to the same value-initialised
    // point.
    Vec2 WorldToCanvasPoint(const Vec3& targetPosition, const IMainCamera& mainCamera) const override { return {}; }
    float PCResolutionFactor() const override { return {}; }
    bool PCScale() const override { return {}; }
    void SetPCScale(bool isOn) override {}
    const UIColors& Colors() const override { return Nothing<UIColors>(); }
    void EnableListener(bool isOn) override {}
    void AddDebug(const std::string& line) override {}
    const FullScreenSales& FullScreenSale() const override { return Nothing<FullScreenSales>(); }
    int SaleMinTime() const override { return {}; }
    // The pointer is not stored, so Data stays null and DataExists stays false after this call.
    // The two answers agree, and a caller may test either one.
    void SetData(BKGUEHangarData* data, bool isHangar) override {}
    BKGUEHangarData* Data() const override { return {}; }
    bool DataExists() const override { return {}; }
    IUIUnit* CurrentUnit() override { return {}; }
    IUIEntity* CurrentEntity() const override { return {}; }
    std::vector<UIParameter> EntityParameters() const override { return {}; }
    std::vector<UIParameter> EntityParametersShared() const override { return {}; }
    IUIEntity* CurrentWeapon() override { return {}; }
    IUIEntity* LastSelectedOwnedWeapon() const override { return {}; }
    // Stays 0 whatever was set: after SetCurrentSet(2) this still returns 0. FavoriteSet behaves
    // the same way.
    int CurrentSet() override { return {}; }
    void SetCurrentSet(int set) override {}
    int FavoriteSet() override { return {}; }
    void SetFavoriteSet(int set) override {}
    // False although there are no sets, so this answer alone doesn't show that a set has contents.
    bool EmptySetSelected() override { return {}; }
    int CurrentSlotID() const override { return {}; }
    // The value-initialised type, which SetCurrentEntityType doesn't alter.
    EntityType CurrentEntityType() const override { return {}; }
    void SetCurrentEntityType(EntityType type) override {}
    int CurrentSlotConsumableID() const override { return {}; }
    void SetCurrentSlotConsumableID(int id) override {}
    int CurrentSlotTypeGroupIndex() const override { return {}; }
    // A count of 0 with a start index of 0 describes an empty range, so a loop over the slots of
    // the group runs no steps.
    int CurrentSlotGroupSlotsCount() const override { return {}; }
    int CurrentSlotGroupStartIndex() const override { return {}; }
    std::vector<int> ConsumablesSlotGroupStartIndex() const override { return {}; }
    std::vector<IUIModule*> UnitModules() override { return {}; }
    std::vector<IUIEntity*> UnitCoUnits() override { return {}; }
    std::vector<IUIEntity*> UnitConsumables() override { return {}; }
    std::vector<IUIEntity*> GetUnitConsumablesOfType(EntityType type) override { return {}; }
    // Null for any slot, as the lookups by id below are for any id; callers must test before use.
    IUIEntity* GetSlotConsumable(int slotID) override { return {}; }
    IUIEntity* GetUnitConsumable(int id) override { return {}; }
    ICoUnit* GetCurrentCoUnit(EntityType type) override { return {}; }
    IUIUnit* GetUnit(int id) override { return {}; }
    std::vector<IUIEntity*> GetUnitConsumables(int unitID) override { return {}; }
    std::vector<IUIEntity*> GetUnitCoUnits(int unitID) override { return {}; }
    // Built anew on each call and returned by value, so a caller may change its copy without
    // affecting others.
    std::vector<IUIUnit*> OwnedUnits() override { return {}; }
    std::vector<IUIUnit*> AllUnits() override { return {}; }
    std::vector<IUIEntity*> Weapons() override { return {}; }
    std::vector<IUIEntity*> Consumables() override { return {}; }
    std::vector<IUIEntity*> ClanConsumables() override { return {}; }
    int SelectedBattleUnit() const override { return {}; }
    // A default-built handle that refers to no unit, to be tested like the null pointers above.
    Handle<IUnitBehaviour> CurrentBattleUnit() const override { return {}; }
    IndicatorTable* IndicatorsDict() const override { return {}; }
};

}  // namespace Orv
