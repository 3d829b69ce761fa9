/*
 * Declares a component that keeps handles to scene objects, filled through Describe and read
 * through getters; it handles no clicks itself.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Holds the menu's buttons for a template to name.
class MainMenuButtons final : public Component {
public:
    void Describe(Fields& fields) override;

    // The getters return references to the members, so a caller must not keep one longer than this
    // component lives, and should test the handle first.
    const Handle<SceneObject>& VehicleShopBtn() const { return m_vehicleShopBtn; }
    const Handle<SceneObject>& ModuleShopBtn() const { return m_moduleShopBtn; }
    const Handle<SceneObject>& PatternShopBtn() const { return m_patternShopBtn; }
    const Handle<SceneObject>& DecalShopBtn() const { return m_decalShopBtn; }
    const Handle<SceneObject>& GoToBattleBtn() const { return m_goToBattleBtn; }
    const Handle<SceneObject>& BackBtn() const { return m_backBtn; }

private:
    Handle<SceneObject> m_vehicleShopBtn;
    Handle<SceneObject> m_moduleShopBtn;
    Handle<SceneObject> m_patternShopBtn;
    Handle<SceneObject> m_decalShopBtn;
    Handle<SceneObject> m_goToBattleBtn;
    Handle<SceneObject> m_backBtn;
};

}  // namespace Orv
