#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Marks an object as belonging to one map.
class MapObject final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("mapId", m_mapId); }
    bool Check(int mapId) const { return mapId == m_mapId; }

private:
    int m_mapId = -1;
};

/// Marks a place for such objects.
class MapObjectInstantiator final : public Component {};

}  // namespace Orv
