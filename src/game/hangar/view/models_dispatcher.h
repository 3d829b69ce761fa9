#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/hangar/view/i_models_dispatcher.h"
#include "game/hangar/view/models_loader_with_cache.h"

namespace Engine {
class World;
}

namespace Orv {

class IMainData;
class IProfile;
class IStore;
class IUI;
enum class BKPage : int;

/// The hangar's model viewer. It follows what the player selects, and sends `ModelLoaded` when a unit has come on show.
class ModelsDispatcher final : public MonoSenderBase, public virtual ISubscriber, public virtual IModelsDispatcher {
public:
    static constexpr int MAX_LOADED_MODEL_BUFFER = 40;
    static constexpr int DEFAULT_WEAPON_ID = 10001;
    static constexpr int HOLOGRAM_UNIT_MODEL_ID = 666;  ///< Stands in an empty slot, unarmed.
    static constexpr auto CUSTOM_ROTATION_POINT_NAME = "CustomRotationPoint";

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;
    std::string Description() const override { return MonoSenderBase::Description(); }

    Signal<>& OnModelLoaded() override { return m_modelLoaded; }
    int GetSelectedUnitID(ModelType type) const override;
    Model* CurrentUnitModel() const override;
    SceneObject& RotatableTransform() const override { return m_type == ModelType::Unit ? *m_unitsParent : *m_equipmentParent; }
    ModelType CurrentType() const override { return m_type; }
    void ShiftEquipment(float share) override;
    SceneObject* CurrentShopEquipmentTransform() const override { return m_shopEquipment.Get(); }

private:
    static constexpr int kNone = -1;
    using Models = OrderedMap<ModelType, SharedModel>;

    void OnFirstFrame() override;
    void OnDestroyed() override;
    void OnPage(BKPage page);
    void OnEntitySelected(int id);
    void OnUnitEquipped();
    void Dress(Model& unit, Message message, const Parameters& parameters);

    int SelectedUnitID();
    int CurrentUnitID() const;
    int DisplayWeaponOf(int unitId) const;
    std::vector<int> GetModulesForWeapon(int weaponId, int unitId) const;

    // models_dispatcher_display.cpp
    void DisplayModelUnit(int id);
    void ShowUnit(ModelLoadHandle& unit);
    void AttachWeapon();
    void DisplayModelEquipment(int id, ModelType type);
    void SetRotationParentAndPutInViewWindow(SceneObject& model, SceneObject& parent);
    Vec3 EquipmentShift() const;
    SharedModel LoadWeapon(int weaponId, const std::vector<int>& moduleIds);
    void LoadModule(int id, const SharedModel& weapon);
    void FitModule(const SharedModel& module, ModelLoadHandle& weapon);
    void UnloadModules(bool remove);
    /// Those that are not on their weapon yet.
    void CancelModules();
    SharedModel LoadModelAsync(ModelType type, int id);
    SceneObject* Shown(ModelType type) const;
    void SetMode(ModelType type);
    void UnloadAll(bool remove);

    IUI* m_ui = nullptr;
    IStore* m_store = nullptr;
    IProfile* m_profile = nullptr;
    IMainData* m_mainData = nullptr;
    Engine::World* m_world = nullptr;

    float m_distanceFromCamera = 1;   ///< Metres to the window that items are framed in.
    Vec2 m_sizePercent{1};            ///< The share of that window that an item may fill.
    Vec2 m_indent{0};                 ///< Metres towards -z, and up.
    Vec3 m_framedAt{0};               ///< Where the last item was framed, in world space.
    float m_framedWidth = 0;          ///< Metres across the view window where it was framed; 0 before the first.
    float m_equipmentShift = 0;       ///< Share of that width by which it sits to the left.
    float m_startUnitAngle = 0;       ///< Degrees.
    float m_startEquipmentAngle = 0;  ///< Degrees.
    Handle<SceneObject> m_unitsParent;
    Handle<SceneObject> m_equipmentParent;
    Handle<SceneObject> m_blur;
    Handle<SceneObject> m_unitLight;
    Handle<SceneObject> m_weaponLight;

    ModelsLoaderWithCache m_loader{MAX_LOADED_MODEL_BUFFER};
    Models m_currentModels;
    Models m_loadingModels;
    std::vector<SharedModel> m_loadingModules;
    OrderedMap<WeaponModuleType, SharedModel> m_modules;  ///< On the current weapon.
    ModelType m_type = ModelType::None;
    Handle<SceneObject> m_shopEquipment;
    int m_selectedUnitID = kNone;
    int m_camouflageID = kNone;
    Signal<> m_modelLoaded;
};

}  // namespace Orv
