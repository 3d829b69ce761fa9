#pragma once

#include "engine/scene/component.h"
#include "game/contracts/battle/player_data.h"
#include "game/contracts/profile/ui_parameter.h"
#include "game/contracts/ui_layer/i_ui.h"

namespace Orv {

class IMainData;
class ISceneManager;

/// What the player has selected on the screens. Every map scene has one, which it hands to the UI service once the map has
/// loaded; so a selection never outlives its scene.
class BKGUEHangarData final : public Component, public virtual ISubscriber {
public:
    PlayerList players;
    IndicatorTable unitIndicators;

    /// Until one is set, the catalogue's selected unit.
    IUIUnit* CurrentUnit();
    void SetCurrentUnit(IUIUnit* unit);
    IUIEntity* CurrentEntity() const { return m_entity.Get(); }
    void SetCurrentEntity(IUIEntity* entity);
    /// The attributes of that entity, and those that it is compared with.
    const std::vector<UIParameter>& CTCParameters() const { return m_parameters; }
    void SetCTCParameters(std::vector<UIParameter> parameters);
    const std::vector<UIParameter>& CTCParametersShared() const { return m_parametersShared; }
    void SetCTCParametersShared(std::vector<UIParameter> parameters);
    IUIEntity* CurrentUnitConsumable() const { return m_consumable.Get(); }
    void SetCurrentUnitConsumable(IUIEntity* consumable);
    IUIEntity* CurrentWeapon() const { return m_weapon.Get(); }
    void SetCurrentWeapon(IUIEntity* weapon);
    IUIEntity* LastSelectedOwnedWeapon() const { return m_lastOwnedWeapon.Get(); }
    void SetLastSelectedOwnedWeapon(IUIEntity* weapon);

    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    ISceneManager* m_scenes = nullptr;
    IMainData* m_mainData = nullptr;
    Handle<IUI> m_ui;
    Handle<IUIUnit> m_unit;
    Handle<IUIEntity> m_entity;
    Handle<IUIEntity> m_consumable;
    Handle<IUIEntity> m_weapon;
    Handle<IUIEntity> m_lastOwnedWeapon;
    std::vector<UIParameter> m_parameters;
    std::vector<UIParameter> m_parametersShared;
};

}  // namespace Orv
