/*
 * Prepares a world for drawing in three steps: a loader for frame atlases, the render classes in
 * the registry, and then the render system itself.
 */
#include "engine/render/register_render.h"

#include "engine/render/camera.h"
#include "engine/render/decals/mesh_decal.h"
#include "engine/render/decals/pseudo_mesh_generator.h"
#include "engine/render/frame_atlas.h"
#include "engine/render/lens_flare.h"
#include "engine/render/lod_group.h"
#include "engine/render/particle_system.h"
#include "engine/render/point_light.h"
#include "engine/render/render_system.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/world.h"

namespace Engine {

void RegisterRender(World& world) {
    // The loader is chosen by file ending and hands the content to `FrameAtlas::Decode`.
    world.GetResources().AddLoader(std::string(FrameAtlas::kEnding), [](const std::string& file, std::string content) {
        return FrameAtlas::Decode(file, content);
    });
    ClassRegistry& classes = world.GetResources().Classes();
    classes.Add<Atmosphere>();
    classes.Add<Camera>();
    classes.Add<LineRenderer>();
    classes.Add<Material>();
    classes.Add<Mesh>();
    // The classes from `Decals` pass their names explicitly, while the others leave the name to
    // the registry.
    classes.Add<Decals::MeshDecal>("MeshDecal");
    classes.Add<Decals::MeshDecalJob>("MeshDecalJob");
    classes.Add<Decals::PseudoMeshGenerator>("PseudoMeshGenerator");
    classes.Add<Decals::ScreenSpaceDecal>("ScreenSpaceDecal");
    classes.Add<MeshRenderer>();
    classes.Add<ParticleSystem>();
    classes.Add<LensFlare>();
    classes.Add<LodGroup>();
    classes.Add<PointLight>();
    classes.Add<SkinnedMeshRenderer>();
    classes.Add<StaticScenery>();
    classes.Add<Texture>();
    classes.Add<TrailRenderer>();
    // Called for its effect, so the result is dropped. The system's constructor subscribes to the
    // input and draw phases, but the surface textures are not painted until something is first
    // drawn.
    world.Get<RenderSystem>();
}

}  // namespace Engine
