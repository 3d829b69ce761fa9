#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// A spot of a map that is worth a bot's visit.
class InfluencePoint final : public Component {
public:
    Vec3 Position() const { return Owner().Position(); }
    void SetPosition(Vec3 position) { Owner().SetPosition(position); }
};

/// Puts the influence points below it on the navigation mesh and hands them out.
class InfluencePointManager final : public Component {
public:
    /// Any point but the last one of the map's order; the only one when there is one; null when there is none.
    InfluencePoint* GetRandomInfluencePoint() const;

private:
    void OnFirstFrame() override;

    std::vector<Handle<InfluencePoint>> m_points;
};

}  // namespace Orv
