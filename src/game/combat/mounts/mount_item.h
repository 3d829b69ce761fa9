#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Resources;
}

namespace Orv {

class MountManager;

/// Puts its object on the point of its type that the nearest `MountManager` above it offers.
class MountItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Without a manager or such a point the object stays where it is.
    void TryMount();
    /// Shows the default parts again. Moving the object away is the caller's job.
    void Unmount();

    MountManager* FindMountManager() const;
    /// That of the last mount, or else the nearest.
    MountManager* CurrentMountManager() const;

    int TypeID() const { return m_typeID; }
    void SetMountTypeID(int id) { m_typeID = id; }
    SceneObject* Point() const { return m_point.Get(); }
    void SetPoint(SceneObject* point) { m_point = point; }
    bool IsDefault() const { return m_isDefault; }
    void SetIsDefault(bool isDefault) { m_isDefault = isDefault; }
    void SetMountOnStart(bool isMount) { m_mountOnStart = isMount; }

private:
    void OnCreated() override { m_ownStartLayer = Owner().Layer(); }
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void MoveTo(SceneObject& mountPoint);

    Resources* m_resources = nullptr;
    int m_typeID = 0;
    Handle<SceneObject> m_point;  ///< Its local pose is the one that the item takes under the mount point.
    bool m_isDefault = false;     ///< Hides no default parts.
    bool m_changeScale = false;
    bool m_cacheMountManager = false;
    bool m_findMountManagerOnCurrentObject = true;
    bool m_findInactiveManagers = true;
    bool m_fixedLayer = false;
    bool m_layerFromMountPoint = false;  ///< And not from the manager's object.
    bool m_returnStartLayerWhenUnmount = false;
    bool m_mountOnStart = true;
    bool m_unmountOnDestroy = false;

    Handle<MountManager> m_currentMountsManager;
    int m_ownStartLayer = 0;
};

}  // namespace Orv
