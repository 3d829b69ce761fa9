/*
 * Holds two lists of links between scene objects and mount types: one answers where an item can
 * mount, the other names the default parts to switch on or off. Inject must run before
 * OnFirstFrame, which looks up the ids of m_points in the type table reached through m_resources.
 */
#include "game/combat/mounts/mount_manager.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"

namespace Orv {

void MountManager::MountLink::Describe(Fields& fields) {
    fields.Optional("point", point);
    DescribeMountType(fields, typeID);
}

void MountManager::Describe(Fields& fields) {
    fields.Optional("points", m_points);
    fields.Optional("offList", m_offList);
    fields.Optional("debugEnabled", m_debugEnabled);
}

void MountManager::Inject(Container& services) {
    m_resources = &services.Get<Resources>();
}

MountManager::MountLink MountManager::GetPoint(int typeId) const {
    for (const MountLink& link : m_points) {
        if (m_debugEnabled && !link.point)
            Log::Error("Точка {} не установлена! Объект {}", Types().GetType(link.typeID).typeName, Owner().Name());
        if (link.typeID == typeId) return link;
    }
    if (m_debugEnabled) Log::Error("Точка с typeID: {} не найдена!", typeId);
    return {};
}

void MountManager::SetActiveDefaultObject(const MountTypes::MountType& type, bool isActive) {
    // Goes through the whole list, unlike GetPoint, so one type may cover several default parts;
    // links without an object are skipped.
    for (const MountLink& link : m_offList) {
        if (link.typeID == type.id && link.point) link.point->SetActive(isActive);
    }
}

void MountManager::OnFirstFrame() {
    for (MountLink& link : m_points) {
        const MountTypes& types = Types();
        // Ids whose entries share a name collapse to the first entry: if 3 and 7 have the same
        // name, 7 becomes 3.
        link.typeID = types.GetType(types.GetType(link.typeID).typeName).id;
        if (link.typeID == 0)
            Log::Error("Тип точки не найден - {}! Объект {}", types.GetType(link.typeID).typeName, Owner().Name());
    }
}

}  // namespace Orv
