#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class IModelsDispatcher;
class ItemWeaponUpgrade;
class IUI;
class WeaponCasingModule;
class WeaponShopLookPointManager;

/// Over the hangar's model of the current weapon, a node for each kind of attachment, four above and four below, each with a
/// line to its slot on the model. Pressing a node flies the camera to that slot and lists the attachments of its kind.
class WndWeaponUpgrades final : public BKController {
public:
    /// Our models point their barrels along +z, so the side that faces the viewer is the turntable's right.
    static bool TentaclesVisible(const Vec3& side, const Vec3& up);
    /// The shift of the camera's look point for a kind whose point the barrel moves: back along z by the barrel's length,
    /// scaled by the cosine of the point's turn about y, in degrees.
    static Vec3 CameraOffset(const Vec3& barrelOffset, float pointYaw);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    const std::vector<Handle<ItemWeaponUpgrade>>& Items() const { return m_items; }
    SceneObject& RotatableTransform() const;

private:
    /// Where an item goes: its parent and whether it stands above the weapon.
    struct Place {
        Handle<KelController> parent;
        bool isUpper = false;
    };

    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnViewClose() override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;
    void OnFrame() override;

    std::vector<WeaponModuleType> AvailableKinds(int weaponId) const;
    void MakeNodes(const std::vector<WeaponModuleType>& available);
    void ShowFitted(ItemWeaponUpgrade& node, WeaponModuleType kind) const;
    /// Takes the shown weapon's points once its model has come.
    bool TakeModel();
    void CalculateCameraOffsets();
    void SetCameraOffset(WeaponModuleType kind, bool reset);
    Vec3 TentacleOffset(WeaponModuleType kind) const;
    void ShowTentacles();
    /// Moves the rows aside while the item window stands beside them.
    void MakeRoom();

    IUI* m_ui = nullptr;
    IModelsDispatcher* m_models = nullptr;
    Handle<KelController> m_itemsParentTop;
    Handle<KelController> m_itemsParentBot;
    float m_sideRoom = 0;  ///< Canvas units that the item window takes on the right.

    WeaponModuleType m_currentModule = WeaponModuleType::None;
    std::vector<Handle<ItemWeaponUpgrade>> m_items;
    std::vector<WeaponModuleType> m_available;
    bool m_isOpened = false;
    OrderedMap<WeaponModuleType, Place> m_modulesDictionary;
    Handle<WeaponShopLookPointManager> m_pointManager;
    Handle<WeaponCasingModule> m_casingModule;
    OrderedMap<WeaponModuleType, Vec3> m_cameraOffsets;
};

}  // namespace Orv
