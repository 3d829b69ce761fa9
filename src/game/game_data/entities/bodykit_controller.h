#pragma once

#include "engine/scene/component.h"
#include "game/contracts/game_data/i_body_kit.h"

namespace Engine {
class RenderSystem;
class World;
}  // namespace Engine

namespace Orv {

class IProfile;
class ISceneManager;

/// The child of a model that shows one decal.
class StickerKit final : public Component {
public:
    void Describe(Fields& fields) override;

    int id = 0;
};

/// Puts camouflages and decals on a unit's model, and decides whether its flat shadow shows.
class BodykitController final : public Component, public virtual IPatternController {
public:
    static constexpr int SHADOW_PLANE_MAX_QUALITY_LEVEL = 3;

    void Describe(Fields& fields) override;
    void Inject(Engine::Container& services) override;

    void DrawCamouflage(const ICamouflage* camouflage, FXLocation location) override {
        Container().DrawCamouflage(camouflage, location);
    }
    void ResetCamouflageTexture() override { Container().Recover(); }
    void DrawDecal(const IDecal* decal) override;
    void ResetDecal() override { DrawDecal(nullptr); }
    /// Only the first call that finds a plane counts.
    void SetShadowPlane();
    /// The model gets one when it has none.
    IMaterialsContainer& Container();

private:
    bool m_enableShadowPlane = false;
    Handle<SceneObject> m_shadowPlane;
    ISceneManager* m_sceneManager = nullptr;
    IProfile* m_profile = nullptr;
    World* m_world = nullptr;
    RenderSystem* m_renderer = nullptr;
};

}  // namespace Orv
