/*
 * Adds audio sources to the owner and wraps each one so that its volume can be faded over several
 * frames. Fades are coroutines handed to the routine manager; a fade-in and a fade-out of one
 * wrapper share its volume and learn of each other through the starting, stopping and resuming
 * flags.
 */
#include "game/effects/sound/engine/sound_controller_base.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "game/foundation/components/i_routine_manager.h"

namespace Orv {

SoundControllerBase::AudioWrapper::AudioWrapper(AudioSource& source, float maxVolume, IRoutineManager* routineManager)
    : m_initialSelfVolume(maxVolume), m_source(&source), m_selfVolume(maxVolume), m_routineManager(routineManager) {}

void SoundControllerBase::AudioWrapper::Play() {
    if (m_source) m_source->Play();
}

void SoundControllerBase::AudioWrapper::Stop() {
    if (m_source) m_source->Stop();
}

void SoundControllerBase::AudioWrapper::Play(float fadingSpeed) {
    StartFade(FadeIn(fadingSpeed));
}

void SoundControllerBase::AudioWrapper::Stop(float fadingSpeed) {
    StartFade(FadeOut(fadingSpeed));
}

void SoundControllerBase::AudioWrapper::Resume(float fadingSpeed) {
    // Set before the new fade is handed over: it makes a running FadeOut leave its loop without
    // stopping the source, and makes FadeIn skip Play, so the clip goes on from where it is.
    m_isResuming = true;
    StartFade(FadeIn(fadingSpeed));
}

void SoundControllerBase::AudioWrapper::UpdateVolume() {
    // The stored volume reaches the source only here, so a SetVolume is not heard until this runs.
    if (m_source) m_source->volume = Clamp01(m_selfVolume);
}

void SoundControllerBase::AudioWrapper::StartFade(Routine routine) {
    // Without a routine manager the timed calls start no fade.
    if (m_routineManager) m_routineManager->StartStaticRoutine(*this, std::move(routine));
}

Routine SoundControllerBase::AudioWrapper::FadeIn(float fadingSpeed) {
    if (!m_source) co_return;
    m_isStarting = true;
    m_selfVolume = 0;
    if (!m_isResuming) m_source->Play();
    // The source is tested again after each wait, as it may be gone by the next frame. At a fading
    // speed of 0.5, reaching a volume of 1 takes about two seconds.
    while (m_selfVolume < Clamp01(m_initialSelfVolume) && (!m_isStopping || m_isResuming) && m_source) {
        m_selfVolume += fadingSpeed * Time::Delta();
        UpdateVolume();
        co_await NextFrame();
    }
    m_isStarting = false;
    m_isResuming = false;
}

Routine SoundControllerBase::AudioWrapper::FadeOut(float fadingSpeed) {
    if (!m_source) co_return;
    m_isStopping = true;
    while (m_selfVolume > 0 && !m_isStarting && !m_isResuming && m_source) {
        m_selfVolume -= fadingSpeed * Time::Delta();
        UpdateVolume();
        co_await NextFrame();
    }
    // Only a fade that got down to silence stops the source; one cut short by a resume leaves it
    // playing.
    if (m_selfVolume <= 0 && m_source) {
        if (m_source->IsPlaying()) m_source->Stop();
        m_selfVolume = m_initialSelfVolume;
    }
    m_isStopping = false;
}

void SoundControllerBase::Inject(Container& services) {
    m_routineManager = services.TryGet<IRoutineManager>();
}

// Each call adds another source component, even for the same clip. The wrapper gets the routine
// manager held at this moment, so Inject must have run before if fades are wanted.
std::shared_ptr<SoundControllerBase::AudioWrapper> SoundControllerBase::SetAudioSource(std::shared_ptr<AudioClip> sound,
                                                                                       bool loop, float selfVolume,
                                                                                       const std::string& mixer) {
    AudioSource& source = Owner().AddComponent<AudioSource>();
    source.output.group = mixer;
    source.clip = std::move(sound);
    source.loop = loop;
    source.output.minDistance = 2;
    source.output.maxDistance = kMaxDistance;
    source.output.spatialBlend = 1;
    return std::make_shared<AudioWrapper>(source, selfVolume, m_routineManager);
}

void SoundSetItem::Describe(Fields& fields) {
    fields.Optional("items", m_items);
}

}  // namespace Orv
