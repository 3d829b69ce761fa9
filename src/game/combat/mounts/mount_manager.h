#pragma once

#include "engine/scene/component.h"
#include "game/combat/mounts/mount_types.h"

namespace Orv {

/// Offers a model's points to the items that mount on it, and hides its default parts while they are replaced.
class MountManager final : public Component {
public:
    /// An object and the mount type that it stands for.
    struct MountLink {
        void Describe(Fields& fields);
        Handle<SceneObject> point;
        int typeID = 0;
    };

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// The first link of the type; an empty one when there is none.
    MountLink GetPoint(int typeId) const;
    void SetActiveDefaultObject(const MountTypes::MountType& type, bool isActive);
    void AddMountLink(SceneObject* point, const MountTypes::MountType& type) { m_points.push_back({point, type.id}); }
    void AddOffLink(SceneObject* point, const MountTypes::MountType& type) { m_offList.push_back({point, type.id}); }

private:
    void OnFirstFrame() override;
    const MountTypes& Types() const { return MountTypes::From(*m_resources); }

    Resources* m_resources = nullptr;
    std::vector<MountLink> m_points;
    std::vector<MountLink> m_offList;  ///< The default parts.
    bool m_debugEnabled = false;
};

}  // namespace Orv
