/*
 * Puts units, weapons and equipment on show in the hangar. Requests for them go through
 * LoadModelAsync, which keeps at most one loading and one current model per type and swaps them
 * when the load ends; callbacks on the handle then place the result. Units stand under
 * m_unitsParent with the weapon on their mounts, single items are framed before the camera under
 * m_equipmentParent, and SetMode switches on the parent in use. Weapon modules load separately and
 * are fitted once both they and their weapon are there. Released models can return to the loader's
 * cache, so unload callbacks first take them off their carrier.
 */
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/combat/modules/weapon_module.h"
#include "game/combat/mounts/mount_item.h"
#include "game/combat/mounts/mount_manager.h"
#include "game/combat/weapons/modular_weapon.h"
#include "game/foundation/helpers/render_helpers.h"
#include "game/foundation/helpers/scene_helpers.h"
#include "game/hangar/view/hangar_camera_controller.h"
#include "game/hangar/view/model.h"
#include "game/hangar/view/models_dispatcher.h"

namespace Orv {
namespace {

void PlaceAtOrigin(SceneObject& model, SceneObject& parent) {
    model.SetParent(&parent, Keep::LocalPose);
    TransformExtensions::Reset(model);
}

// A model without a MountItem is still hung at the carrier's origin and switched on; it just skips
// the mounting.
void ShowMounted(SceneObject& model, SceneObject& carrier) {
    PlaceAtOrigin(model, carrier);
    if (auto* item = model.GetComponent<MountItem>()) item->TryMount();
    model.SetActive(true);
}

/// Takes a model out of a table and releases it.
template <class Key>
void Unload(OrderedMap<Key, SharedModel>& models, Key key, bool remove) {
    // The copy keeps the model alive past the erase. The entry goes first, so that callbacks run
    // by UnloadModel no longer find the model in the table.
    const SharedModel model = models.ValueOr(key, nullptr);
    models.Erase(key);
    if (model) model->UnloadModel(remove);
}

}  // namespace

// Unit and weapon load side by side and may finish in either order. Both callbacks call
// AttachWeapon, which does nothing until both are current, so the later one joins them.
void ModelsDispatcher::DisplayModelUnit(int id) {
    if (id == kNone) id = HOLOGRAM_UNIT_MODEL_ID;
    const int weaponId = DisplayWeaponOf(id);
    const SharedModel unit = LoadModelAsync(ModelType::Unit, id);
    LoadWeapon(weaponId, GetModulesForWeapon(weaponId, id))->OnLoad(*this, [this](auto&) { AttachWeapon(); });
    unit->OnLoad(*this, std::bind_front(&ModelsDispatcher::ShowUnit, this));
    // The weapon must not go into the cache in the unit's hands.
    unit->OnUnload(*this, [this](auto&) {
        SceneObject* weapon = Shown(ModelType::Weapon);
        if (weapon && !IsDoomed()) PlaceAtOrigin(*weapon, *m_equipmentParent);
    });
}

void ModelsDispatcher::ShowUnit(ModelLoadHandle& unit) {
    SceneObject& model = *unit.Model();
    model.SetName(fmt::format("Unit_{}", unit.ID()));
    PlaceAtOrigin(model, *m_unitsParent);
    // Turns the parent back to the start angle, so a new unit does not inherit the rotation left
    // by the last one.
    m_unitsParent->SetLocalEulerAngles({0, m_startUnitAngle, 0});
    model.SetActive(true);
    AttachWeapon();
    SetMode(ModelType::Unit);
    m_modelLoaded.Emit();
    Event(Message::ModelLoaded);
}

void ModelsDispatcher::AttachWeapon() {
    SceneObject* unit = Shown(ModelType::Unit);
    SceneObject* weapon = Shown(ModelType::Weapon);
    // The hologram stays unarmed here, although a weapon is loaded for its ID as well.
    if (!unit || !weapon || GetSelectedUnitID(ModelType::Unit) == HOLOGRAM_UNIT_MODEL_ID) return;
    // Inactive objects are searched too: ShowUnit calls this before SetMode switches the units'
    // parent on.
    const auto* mounts = unit->GetComponentInChildren<MountManager>(Search::IncludeInactive);
    if (!mounts) return;
    ShowMounted(*weapon, mounts->Owner());
    const auto* grips = weapon->GetComponent<ModularWeapon>();
    if (Model* model = CurrentUnitModel(); model && grips) model->SetIKTarget(grips->IK_LeftHand(), grips->IK_LeftHandHint());
}

void ModelsDispatcher::DisplayModelEquipment(int id, ModelType type) {
    // Releasing without removal comes first, so a weapon that was in a unit's hands can be taken
    // from the cache again for its own display.
    UnloadAll(false);
    const SharedModel item =
        type == ModelType::Weapon ? LoadWeapon(id, GetModulesForWeapon(id, SelectedUnitID())) : LoadModelAsync(type, id);
    item->OnLoad(*this, [this, type](const ModelLoadHandle& loaded) {
        m_shopEquipment = loaded.Model();
        m_shopEquipment->SetActive(true);
        SetRotationParentAndPutInViewWindow(*m_shopEquipment, *m_equipmentParent);
        m_equipmentParent->SetLocalEulerAngles({0, m_startEquipmentAngle, 0});
        SetMode(type);
    });
}

void ModelsDispatcher::SetRotationParentAndPutInViewWindow(SceneObject& model, SceneObject& parent) {
    const Camera& camera = m_world->FindComponent<HangarCameraController>()->Camera();
    // The view window is the camera's picture at that distance. With a field of view of 60 degrees
    // and a distance of 1, the height is 2 * tan(30°), about 1.15 m; an aspect of 2 makes it about
    // 2.31 m wide.
    const float height = 2 * m_distanceFromCamera * std::tan(glm::radians(camera.fieldOfView / 2));
    const Vec2 window(height * camera.Aspect(), height);
    const Vec2 room = window * m_sizePercent;

    PlaceAtOrigin(model, parent);
    const Bounds bounds = HelpTools::CalculateBounds(model, false);
    // The smaller of the two ratios below wins, so the item fits both ways. A size of 3 x 1 x 4
    // has a diagonal of 5; in a room of 2 x 1 the ratios are 0.4 and 1, and the scale is 0.4.
    const Vec3 size = bounds.Size();
    // The diagonal is its widest as it turns.
    const float scale = std::min(room.x / std::hypot(size.x, size.z), room.y / size.y);
    const SceneObject* custom = model.Find(CUSTOM_ROTATION_POINT_NAME);
    const Vec3 pivot = custom ? custom->LocalPosition() : bounds.center;
    model.SetLocalScale(Vec3(scale));
    // Brings the scaled pivot to the parent's origin, so turning the parent spins the item about
    // that point. A pivot at height 1 with scale 0.4 puts the model at height -0.4.
    model.SetLocalPosition(-scale * pivot);

    const Vec3 middle = camera.Owner().Position() + camera.Owner().Forward() * m_distanceFromCamera;
    // Half the unused width moves the item along world z, on top of the indent. With a window 2 m
    // wide, a room of 1.2 m and an indent of 0.1, z changes by -0.5.
    m_framedAt = middle + Vec3(0, m_indent.y, -(window.x - room.x) / 2 - m_indent.x);
    m_framedWidth = window.x;
    // m_framedAt is kept without the shift, so ShiftEquipment can move the parent later without
    // framing the item again.
    parent.SetPosition(m_framedAt + EquipmentShift());
}

void ModelsDispatcher::ShiftEquipment(float share) {
    if (share == m_equipmentShift) return;
    m_equipmentShift = share;
    // Before the first framing only the share is stored; the framing itself then applies it.
    if (m_framedWidth > 0) m_equipmentParent->SetPosition(m_framedAt + EquipmentShift());
}

Vec3 ModelsDispatcher::EquipmentShift() const {
    // Across the picture, whichever way the camera looks.
    const Vec3 right = m_world->FindComponent<HangarCameraController>()->Camera().Owner().Right();
    // Dropping y and normalising keeps the move level and at full length even if the camera is
    // tilted. A share of 0.25 of a 2 m width moves the item 0.5 m to the left.
    return -m_equipmentShift * m_framedWidth * glm::normalize(Vec3(right.x, 0, right.z));
}

SharedModel ModelsDispatcher::LoadWeapon(int weaponId, const std::vector<int>& moduleIds) {
    // This must come before the modules are requested, because it cancels the ones still waiting
    // in m_loadingModules.
    SharedModel weapon = LoadModelAsync(ModelType::Weapon, weaponId);
    weapon->OnLoad(*this, [](const ModelLoadHandle& loaded) { loaded.Model()->SetActive(true); });
    for (const int id : moduleIds) LoadModule(id, weapon);
    weapon->OnUnload(*this, [this](const ModelLoadHandle& released) {
        if (!released.IsLoaded()) return;
        // The modules leave the weapon before it is released itself, so each is cached under its
        // own ID or deleted along with it.
        UnloadModules(released.IsDeleting());
        if (!released.IsDeleting()) released.Model()->SetParent(&Owner(), Keep::LocalPose);
    });
    return weapon;
}

void ModelsDispatcher::LoadModule(int id, const SharedModel& weapon) {
    const SharedModel module = m_loadingModules.emplace_back(m_loader.LoadAsync(ModelType::WeaponModule, id));
    module->OnUnload(*this, [this](const ModelLoadHandle& released) {
        if (!released.IsLoaded() || IsDoomed()) return;
        if (auto* item = released.Model()->GetComponent<MountItem>()) item->Unmount();
        released.Model()->SetParent(&Owner(), Keep::LocalPose);
    });
    // It waits for its weapon, which may take the place of another that is still shown with attachments of its own.
    module->OnLoad(*this, [this, weapon, waiting = std::weak_ptr(module)](auto&) {
        // The module's callback holds the weapon, so the weapon's callback holds the module only
        // weakly; two strong references would keep both alive. A module that is gone by then locks
        // to null, which FitModule turns away.
        weapon->OnLoad(*this, [this, waiting](ModelLoadHandle& loaded) { FitModule(waiting.lock(), loaded); });
    });
}

void ModelsDispatcher::FitModule(const SharedModel& module, ModelLoadHandle& weapon) {
    // A module no longer in the list was cancelled or already fitted, so a late callback must not
    // mount it.
    if (std::erase(m_loadingModules, module) == 0) return;
    const WeaponModuleType type = module->Model()->GetComponent<WeaponModule>()->Type();
    // A weapon carries one module per type: the old one is unmounted and released before the new
    // one takes its place.
    Unload(m_modules, type, false);
    m_modules.Set(type, module);
    ShowMounted(*module->Model(), *weapon.Model());
}

void ModelsDispatcher::UnloadModules(bool remove) {
    for (const WeaponModuleType type : m_modules.Keys()) Unload(m_modules, type, remove);
}

SharedModel ModelsDispatcher::LoadModelAsync(ModelType type, int id) {
    // A new request drops the one still loading for its type, so a late load cannot replace a
    // newer choice. If unit 5 is shown, 7 is loading and 5 is asked for again, 7 is released and
    // the shown 5 is returned.
    Unload(m_loadingModels, type, false);
    if (type == ModelType::Weapon) CancelModules();
    if (SharedModel shown = m_currentModels.ValueOr(type, nullptr); shown && shown->ID() == id) return shown;

    SharedModel model = m_loader.LoadAsync(type, id);
    m_loadingModels.Set(type, model);
    // The old model stays current until the new one has loaded. This callback is registered before
    // those of the callers, which look the model up in m_currentModels. It captures the type,
    // since a handle captured in its own callback would keep itself alive.
    model->OnLoad(*this, [this, type](auto&) {
        const SharedModel loaded = m_loadingModels[type];
        m_loadingModels.Erase(type);
        Unload(m_currentModels, type, false);
        m_currentModels.Set(type, loaded);
    });
    return model;
}

void ModelsDispatcher::CancelModules() {
    // The list is emptied before the first unload, so FitModule finds none of these modules any
    // more.
    for (const SharedModel& module : std::exchange(m_loadingModules, {})) module->UnloadModel(false);
}

SceneObject* ModelsDispatcher::Shown(ModelType type) const {
    const SharedModel model = m_currentModels.ValueOr(type, nullptr);
    return model ? model->Model() : nullptr;
}

void ModelsDispatcher::SetMode(ModelType type) {
    m_type = type;
    m_unitsParent->SetActive(type == ModelType::Unit);
    m_equipmentParent->SetActive(type == ModelType::Weapon || type == ModelType::Equipment);
    if (m_blur) m_blur->SetActive(false);
    if (m_unitLight) m_unitLight->SetActive(type == ModelType::Unit);
    // This light is on in every mode but Unit, None included, while None switches both parents
    // off.
    if (m_weaponLight) m_weaponLight->SetActive(type != ModelType::Unit);
}

void ModelsDispatcher::UnloadAll(bool remove) {
    for (const ModelType type : EnumValues<ModelType>()) {
        Unload(m_currentModels, type, remove);
        Unload(m_loadingModels, type, remove);
    }
    // Only the modules still waiting are left to cancel; fitted ones are released by their
    // weapon's unload callback.
    CancelModules();
}

}  // namespace Orv
