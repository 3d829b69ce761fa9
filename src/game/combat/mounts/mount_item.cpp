/*
 * Finds a mount manager up the hierarchy, hangs the object under the manager's point for its type
 * and hides the default parts there. Unmount shows those parts again through the manager kept from
 * the last TryMount, so it has nothing to show if no manager was found. Mounting on the first
 * frame and unmounting on destruction are both switchable.
 */
#include "game/combat/mounts/mount_item.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/combat/mounts/mount_manager.h"

namespace Orv {

void MountItem::Describe(Fields& fields) {
    DescribeMountType(fields, m_typeID);
    fields.Optional("point", m_point);
    fields.Optional("isDefault", m_isDefault);
    fields.Optional("changeScale", m_changeScale);
    fields.Optional("cacheMountManager", m_cacheMountManager);
    fields.Optional("findMountManagerOnCurrentObject", m_findMountManagerOnCurrentObject);
    fields.Optional("findInactiveManagers", m_findInactiveManagers);
    fields.Optional("fixedLayer", m_fixedLayer);
    fields.Optional("layerFromMountPoint", m_layerFromMountPoint);
    fields.Optional("returnStartLayerWhenUnmount", m_returnStartLayerWhenUnmount);
    fields.Optional("mountOnStart", m_mountOnStart);
    fields.Optional("unmountOnDestroy", m_unmountOnDestroy);
}

void MountItem::Inject(Container& services) {
    m_resources = &services.Get<Resources>();
}

void MountItem::TryMount() {
    const auto type = MountTypes::From(*m_resources).GetType(m_typeID);
    // Id 0 means that no type is chosen. This and a missing point are setup errors and are logged,
    // while a missing manager or mount point ends the call quietly.
    if (type.id == 0) return Log::Error("Тип точки не выбран! Объект {}", Owner().Name());
    if (!m_point) return Log::Error("Точка не выбрана! Объект {}", Owner().Name());
    // Without caching, each call searches again, so an item moved under another weapon finds its
    // new manager. A cached manager that is gone is searched for again too.
    if (!m_cacheMountManager || !m_currentMountsManager) m_currentMountsManager = FindMountManager();
    if (!m_currentMountsManager) return;
    MountManager& manager = *m_currentMountsManager;
    const Handle<SceneObject> mountPoint = manager.GetPoint(type.id).point;
    if (!mountPoint) return;

    MoveTo(*mountPoint);
    if (!m_isDefault) manager.SetActiveDefaultObject(type, false);
    // Children take the layer as well, from the mount point or from the manager's object. A fixed
    // layer leaves them all as they were.
    if (!m_fixedLayer) Owner().SetLayerRecursively(m_layerFromMountPoint ? mountPoint->Layer() : manager.Owner().Layer());
}

void MountItem::Unmount() {
    if (m_returnStartLayerWhenUnmount) Owner().SetLayerRecursively(m_ownStartLayer);
    // A default item hid nothing when it was mounted, so it has nothing to show again.
    if (!m_currentMountsManager || m_isDefault) return;
    m_currentMountsManager->SetActiveDefaultObject(MountTypes::From(*m_resources).GetType(m_typeID), true);
}

// Walks from the object itself, or from its parent, up to the root and returns the first manager
// that qualifies. Inactive ones are passed over unless m_findInactiveManagers is set.
MountManager* MountItem::FindMountManager() const {
    for (SceneObject* object = m_findMountManagerOnCurrentObject ? &Owner() : Owner().Parent(); object;
         object = object->Parent()) {
        auto* manager = object->GetComponent<MountManager>();
        if (manager && (m_findInactiveManagers || object->IsActiveInHierarchy())) return manager;
    }
    return nullptr;
}

MountManager* MountItem::CurrentMountManager() const {
    return m_currentMountsManager ? m_currentMountsManager.Get() : FindMountManager();
}

// Waiting for the first frame leaves time after creation to set the type, the point or
// m_mountOnStart from code.
void MountItem::OnFirstFrame() {
    if (m_mountOnStart) TryMount();
}

void MountItem::OnDestroyed() {
    if (m_unmountOnDestroy) Unmount();
}

void MountItem::MoveTo(SceneObject& mountPoint) {
    // The parent comes first because the local pose set below is relative to it. The scale is left
    // alone unless m_changeScale is set.
    Owner().SetParent(&mountPoint);
    if (m_changeScale) Owner().SetLocalScale(m_point->LocalScale());
    Owner().SetLocalRotation(m_point->LocalRotation());
    Owner().SetLocalPosition(m_point->LocalPosition());
}

}  // namespace Orv
