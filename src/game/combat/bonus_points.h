#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// The places on a map where bonuses can lie: the children of its object, each numbered by the end of its name.
class BonusPoints final : public Component {
public:
    /// A numbered place.
    struct Point {
        int index = 0;
        Vec3 position{0};  ///< Metres.
    };

    /// None when all are taken or the map has none. Whoever takes the point locks it.
    static std::optional<Point> GetRandomPoint();
    static void LockPoint(int index);
    static void UnlockPoint(int index);

private:
    void OnCreated() override;

    OrderedMap<int, Handle<SceneObject>> m_points;
    std::vector<int> m_occupied;
};

}  // namespace Orv
