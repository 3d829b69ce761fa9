/*
 * Plays short sounds on pooled audio sources. The constructor sorts the clips of two binders by
 * event and surface, and PlayMaterialSoundAt looks them up there; the other public methods bring
 * their own clips. All of them end in Play, which rejects what cannot be heard, takes an idle
 * source for the clip, sets it up and schedules its return. Inject must come before the first
 * play, as it supplies the camera, the logger and the pool's parent object.
 */
#include "game/effects/sound/surfaces/global_sound_system.h"

#include "engine/inject/container.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/foundation/helpers/audio_source_extensions.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {
namespace {

constexpr auto kPathToHitBinder = "SoundsSettings/HitMaterialSoundBinder";
constexpr auto kPathToSoldierBinder = "SoundsSettings/SoldierMaterialSoundBinder";

}  // namespace

// The order of loading matters: for an event found in both binders, the groups of the hit binder
// win. The default material comes from the hit binder alone.
GlobalSoundSystem::GlobalSoundSystem(Container& services) {
    Resources& resources = services.Get<Resources>();
    const auto hits = resources.Load<MaterialSoundBinder>(kPathToHitBinder);
    m_defaultMaterial = hits->defaultMaterial;
    SetSoundsDataFromBinder(*hits);
    SetSoundsDataFromBinder(*resources.Load<MaterialSoundBinder>(kPathToSoldierBinder));
}

void GlobalSoundSystem::Inject(Container& services) {
    services.Fill(m_mainCamera);
    m_logger = &services.Get<ILogger>("battle");
    m_soundObjectsParent = services.Host().CreateChild("SoundObjects");
}

void GlobalSoundSystem::SetSoundsDataFromBinder(const MaterialSoundBinder& binder) {
    for (const MaterialSoundsGroup& group : binder.materialSounds) {
        // Only the first group of an event counts; later ones are skipped whole, not merged.
        if (m_materialSoundsData.Find(group.soundEvent)) continue;
        auto& bySurface = m_materialSoundsData[group.soundEvent];
        for (const auto& [materials, clips] : group.materialBinders) {
            if (clips.empty()) continue;
            // Output, pitch and volume come from the group, and only the clips differ by surface.
            SoundSet set = group.shared;
            set.clips = clips;
            for (const std::string& material : materials) bySurface.TryAdd(material, MaterialSoundData(set));
        }
    }
}

// The pointer leads into the map, which is filled only during construction.
MaterialSoundData* GlobalSoundSystem::TryGetMaterialSoundData(const std::string& material, SoundEvents soundEvent) {
    auto* bySurface = m_materialSoundsData.Find(soundEvent);
    if (!bySurface) {
        m_logger->Error("Отсутствуют звуки события {} в MaterialSoundBinder.", soundEvent);
        return nullptr;
    }
    auto* data = bySurface->Find(material);
    if (!data) m_logger->Error("Отсутствуют звуки по поверхности {} для события {} в MaterialSoundBinder.", material, soundEvent);
    return data;
}

// Only an empty name falls back to the default material. A name without sounds is logged and stays
// silent.
void GlobalSoundSystem::PlayMaterialSoundAt(const Vec3& position, std::string_view material, SoundEvents soundEvent,
                                            bool isPanned, float panValue) {
    auto* data = TryGetMaterialSoundData(material.empty() ? m_defaultMaterial : std::string(material), soundEvent);
    if (!data) return;
    Voicing voicing = data->Set().DrawVoicing();
    if (isPanned) voicing.pan = panValue;
    Play(data->GetRandomClipNoRepeats(), data->Set().settings.get(), {position}, voicing);
}

void GlobalSoundSystem::PlayRandomClipAt(const SoundSet& set, const Vec3& position, const Voicing& voicing) {
    Play(set.GetRandomClip(), set.settings.get(), {position}, voicing);
}

void GlobalSoundSystem::PlayRandomClipAt(const SoundSet& set, SceneObject& parent, const Voicing& voicing) {
    Play(set.GetRandomClip(), set.settings.get(), {parent.Position(), &parent}, voicing);
}

void GlobalSoundSystem::PlayClipAt(const std::shared_ptr<AudioClip>& clip, SceneObject& parent, const SoundSettings* settings) {
    Play(clip, settings, {parent.Position(), &parent}, {});
}

void GlobalSoundSystem::PlayRepeatedClipAt(const SoundSet& set, SceneObject& parent, const Voicing& voicing) {
    Play(set.GetRandomClip(), set.settings.get(), {parent.Position(), &parent, true}, voicing);
}

void GlobalSoundSystem::Play(const std::shared_ptr<AudioClip>& clip, const SoundSettings* settings, const Place& place,
                             const Voicing& voicing) {
    if (!clip) return m_logger->Error("GlobalSoundSystem: попытка воспроизвести пустой клип.");
    // Pitch must be positive, as the playing time below is divided by it. A panned sound skips the
    // distance test, because its position means nothing.
    if (!settings || voicing.pitch <= 0 || (!voicing.pan && IsSoundTooFar(place.position, *settings))) return;

    AudioSource& source = TakeSoundObject(clip);
    source.pitch = voicing.pitch;
    source.volume = voicing.volume;
    // Copied for each play, not once for a new object: a panned play leaves its object unplaced and unfiltered, and the
    // clip's next play may come from a set of other settings.
    AudioSourceExtensions::CopyPropertiesToAudioSource(source, settings->output);
    if (voicing.pan) {
        source.output.spatialBlend = 0;
        source.output.pan = *voicing.pan;
        source.output.lowPass.reset();
    } else {
        AudioSourceExtensions::CopyPropertiesToFilter(source, settings->output);
    }
    // The parent comes before the position: reparenting keeps the local pose, which can shift the
    // object in the world, and SetPosition then puts it in place.
    if (place.parent) source.Owner().SetParent(place.parent, Keep::LocalPose);
    source.Owner().SetPosition(place.position);
    source.Play();
    if (place.isRepeated) return;
    // Pitch changes the playing time: a clip of 2 seconds at pitch 1.25 is returned after 1.6
    // seconds. WhileAlive guards the callback's use of this system.
    After(source, clip->Length() / voicing.pitch, WhileAlive(*this, [this, &source] { ReturnSoundObject(source); }),
          Timeline::Real);
}

bool GlobalSoundSystem::IsSoundTooFar(const Vec3& position, const SoundSettings& settings) const {
    return Distance(m_mainCamera->CameraTransform().Position(), position) > settings.output.maxDistance;
}

// A source leaves the pool while it plays, so overlapping plays of one clip each get their own
// object.
AudioSource& GlobalSoundSystem::TakeSoundObject(const std::shared_ptr<AudioClip>& clip) {
    auto& idle = m_soundsPool[clip];
    // Handles that have become null are dropped before the front one is dereferenced.
    std::erase(idle, nullptr);
    if (idle.empty()) {
        auto& made = m_soundObjectsParent->CreateChild("SoundObject " + clip->AssetName()).AddComponent<AudioSource>();
        made.clip = clip;
        return made;
    }
    AudioSource& source = *idle.front();
    idle.pop_front();
    return source;
}

// Moves the object off the parent it played on, so that it no longer follows it. The source's clip
// is the pool's key, so it must stay the one set in TakeSoundObject.
void GlobalSoundSystem::ReturnSoundObject(AudioSource& source) {
    if (source.Owner().Parent() != m_soundObjectsParent.Get())
        source.Owner().SetParent(m_soundObjectsParent.Get(), Keep::LocalPose);
    m_soundsPool[source.clip].emplace_back(source);
}

}  // namespace Orv
