#pragma once

#include <deque>
#include <unordered_map>

#include "game/effects/sound/surfaces/material_sound_binder.h"

namespace Orv {

class ILogger;
class IMainCamera;

/// The battle's player of short sounds, with a pool of sound objects for each clip. A sound that has a place is left out when
/// the camera is too far away to hear it.
class GlobalSoundSystem final : public IGlobalSoundSystem {
public:
    explicit GlobalSoundSystem(Container& services);
    void Inject(Container& services) override;

    void PlayMaterialSoundAt(const Vec3& position, std::string_view material, SoundEvents soundEvent, bool isPanned = false,
                             float panValue = 0) override;

    /// A sound stays at a position, and moves with a parent.
    void PlayRandomClipAt(const SoundSet& set, const Vec3& position, const Voicing& voicing = {});
    void PlayRandomClipAt(const SoundSet& set, SceneObject& parent, const Voicing& voicing = {});
    void PlayClipAt(const std::shared_ptr<AudioClip>& clip, SceneObject& parent, const SoundSettings* settings);
    /// Its object stays with the parent, and is never pooled again.
    void PlayRepeatedClipAt(const SoundSet& set, SceneObject& parent, const Voicing& voicing = {});

private:
    /// Where a sound plays.
    struct Place {
        Vec3 position{0};  ///< Metres.
        SceneObject* parent = nullptr;
        bool isRepeated = false;
    };

    void SetSoundsDataFromBinder(const MaterialSoundBinder& binder);
    MaterialSoundData* TryGetMaterialSoundData(const std::string& material, SoundEvents soundEvent);
    void Play(const std::shared_ptr<AudioClip>& clip, const SoundSettings* settings, const Place& place, const Voicing& voicing);
    bool IsSoundTooFar(const Vec3& position, const SoundSettings& settings) const;
    AudioSource& TakeSoundObject(const std::shared_ptr<AudioClip>& clip);
    void ReturnSoundObject(AudioSource& source);

    std::unordered_map<std::shared_ptr<AudioClip>, std::deque<Handle<AudioSource>>> m_soundsPool;
    Handle<SceneObject> m_soundObjectsParent;
    std::string m_defaultMaterial;
    OrderedMap<SoundEvents, OrderedMap<std::string, MaterialSoundData>> m_materialSoundsData;
    IMainCamera* m_mainCamera = nullptr;
    ILogger* m_logger = nullptr;
};

}  // namespace Orv
