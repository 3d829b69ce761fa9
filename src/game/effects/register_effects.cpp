/*
 * Adds the classes of effects, trails, sounds, music, outlines and billboards to the class
 * registry, one call for each type. The calls neither create objects nor depend on one another's
 * results here. A new class needs its header included above as well as its own call, since the
 * type itself is the template argument. Scenery and the components that follow graphics settings
 * are added separately by RegisterScenery.
 */
#include "game/effects/register_effects.h"

#include "engine/assets/class_registry.h"
#include "game/effects/decals/pseudo_decal.h"
#include "game/effects/effects.h"
#include "game/effects/fx/destroy_by_timer.h"
#include "game/effects/fx/disable_normal.h"
#include "game/effects/fx/effect_breaker.h"
#include "game/effects/fx/effect_mover.h"
#include "game/effects/fx/particle_breaker.h"
#include "game/effects/fx/particle_system_wrapper.h"
#include "game/effects/fx/sprite_sheet_player.h"
#include "game/effects/lod/lightmapped_lod.h"
#include "game/effects/lod/lod_group_override.h"
#include "game/effects/materials/material_instance.h"
#include "game/effects/materials/mega_camouflage.h"
#include "game/effects/music/music_dispatcher_morvid.h"
#include "game/effects/music/sound_track_entity.h"
#include "game/effects/outline/outline.h"
#include "game/effects/physics/physic_effects.h"
#include "game/effects/pools/effect_pool_dispatcher.h"
#include "game/effects/progress/animation_effect.h"
#include "game/effects/progress/progress_effects.h"
#include "game/effects/render/billboard_creator.h"
#include "game/effects/render/billboards.h"
#include "game/effects/render/foliage.h"
#include "game/effects/render/mesh_projector.h"
#include "game/effects/sound/consumables_sound_system.h"
#include "game/effects/sound/engine/engine_sound.h"
#include "game/effects/sound/service/sounds.h"
#include "game/effects/sound/soldier_sound_system.h"
#include "game/effects/sound/surfaces/material_sound_binder.h"
#include "game/effects/sound/unit/sound_settings_continuous.h"
#include "game/effects/sound/unit/sound_settings_simple.h"
#include "game/effects/sound/voice/voice_manager.h"
#include "game/effects/sound/zones/audio_obstacle_cutoff.h"
#include "game/effects/sound/zones/audio_random_loop.h"
#include "game/effects/sound/zones/low_pass_zones.h"
#include "game/effects/trails/shoot_trail_system.h"
#include "game/effects/trails/trails.h"
#include "game/effects/unit/effects_controller.h"
#include "game/effects/unit/effects_settings_simple.h"

namespace Orv {

void RegisterEffects(ClassRegistry& classes) {
    classes.Add<Effects>();
    // The bases EffectWithProgressViewAndHide and EffectWithRadius are absent because they have
    // pure virtual methods and cannot be instantiated. Their concrete subclasses are added
    // instead, so a new kind of progress effect needs an entry of its own even though its base
    // does the driving.
    classes.Add<EffectWithProgressOnMaterial>();
    classes.Add<EffectWithProgressRate>();
    classes.Add<EffectWithRateDependentByRadius>();
    classes.Add<EffectSurface>();
    classes.Add<AnimationEffect>();
    // EffectSurface holds handles to a PseudoDecal and a RingCaster, and both of these are added
    // as classes in their own right.
    classes.Add<PseudoDecal>();
    classes.Add<DecalReceiversStorage>();
    classes.Add<RingCaster>();
    // This class lives outside the Orv namespace, so its name has to be qualified, as for the two
    // billboard classes at the end.
    classes.Add<Tamric::CreatorOfTheMaterialInstance>();
    classes.Add<MegaCamouflage>();
    classes.Add<LightmappedLOD>();
    classes.Add<LODGroupOverride>();
    classes.Add<PhysicEffects>();
    classes.Add<EffectsMaterialsContainer>();
    classes.Add<EffectPoolDispatcher>();
    classes.Add<EffectsSettingsSimple>();
    classes.Add<EffectsController>();
    classes.Add<ShootTrailSystem>();
    classes.Add<SimpleTrail>();
    classes.Add<LineRenderTrail>();
    classes.Add<MorvidTrail>();

    classes.Add<Sounds>();
    classes.Add<MusicDispatcherMorvid>();
    classes.Add<SoundTrackEntity>();
    classes.Add<SoundSettingsSimple>();
    classes.Add<SoundSettingsContinuous>();
    classes.Add<SoldierSoundSystem>();
    classes.Add<ConsumablesSoundSystem>();
    classes.Add<MaterialSoundBinder>();
    classes.Add<SoldierSounds>();
    classes.Add<WeaponSounds>();
    classes.Add<ConsumablesSounds>();
    classes.Add<DamagedConsumablesSounds>();
    classes.Add<GrenadeSounds>();
    classes.Add<TurretAndDroneSounds>();
    classes.Add<EngineSound>();
    classes.Add<SoundControllerTankBK>();
    classes.Add<SoundSetItem>();
    classes.Add<AudioObstacleCutoff>();
    classes.Add<LowPassFiltersActivator>();
    classes.Add<TriggerZoneCameraChecker>();
    classes.Add<RagdollDropSoundActivator>();
    classes.Add<AudioRandomLoop>();
    classes.Add<AudioSourceInsert>();
    classes.Add<VoiceManager>();
    classes.Add<OutlinerSO>();
    classes.Add<Outline>();
    classes.Add<OutlineController>();
    classes.Add<ParticleBreaker>();
    classes.Add<ParticleSystemWrapper>();
    classes.Add<EffectBreaker>();
    classes.Add<DisableNormal>();
    classes.Add<Spritesheetplayer>();
    classes.Add<EffectMover>();
    classes.Add<DestroyByTimer>();
    classes.Add<FakeShadows>();
    classes.Add<MeshProjector>();
    classes.Add<MeshProjectorLODGroup>();
    classes.Add<Foliage>();
    classes.Add<RopeAnchor>();
    classes.Add<RopeLine>();
    // BillboardCreator::ImpostorOf writes this class's name as the type of the files it makes.
    // Renaming the class means changing that string too. ImpostorRenderer below reads its views
    // and material from such an asset.
    classes.Add<ImpostorAsset>();
    classes.Add<SpeedTreeBillboardConverter>();
    classes.Add<ImpostorRenderer>();
    classes.Add<BillboardCreator>();
    // BillboardRender takes its mesh, material and frame layout from a BillboardsSO, so the two
    // belong together. The BillboardMesh entries are described as a field of the BillboardsSO and
    // have no entry here.
    classes.Add<Tamric::BillboardSystem::BillboardsSO>();
    classes.Add<Tamric::BillboardSystem::BillboardRender>();
}

}  // namespace Orv
