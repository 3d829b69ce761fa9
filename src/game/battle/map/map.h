#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Physics;
class Renderer;
}  // namespace Engine

namespace Orv {

class IBattleController;

/// The centre and the bounds of a battle map, and the grid that fades in as the local unit nears its edge.
class Map final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    SceneObject& MapCenter() const { return *m_mapCenter; }
    /// On whatever lies below a random place of the bounds; zero when nothing does.
    Vec3 FindRandomPointOnMap() const;
    void SetActiveOutlineGrid(bool isActive);

private:
    void OnFirstFrame() override;
    Routine FadeOutlineGrid();

    Handle<SceneObject> m_mapCenter;
    Handle<Collider> m_mapCollider;
    Handle<Renderer> m_outlineGrid;

    IBattleController* m_battleController = nullptr;
    Physics* m_physics = nullptr;
    Color m_outlineGridColor;
    float m_offset = 0;  ///< The squared distance from the grid's centre at which it begins to show.
    RoutineHandle m_fading;
};

}  // namespace Orv
