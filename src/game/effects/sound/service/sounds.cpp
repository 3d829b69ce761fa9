/*
 * Plays sounds asked for by id or by clip, and keeps the mixer's volumes in step with the player's
 * settings. Requests that arrive as messages play on the mixer's template source itself, while the
 * Play methods use the caller's source or a pooled one set up from the template. A pooled source
 * is taken by GetSource, started by PlayOn and put back by DisableSource once it falls silent.
 */
#include "game/effects/sound/service/sounds.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/contracts/messages/sound_request_message.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/effects/sound/service/sfx_effect.h"
#include "game/effects/sound/service/sound_placement.h"

namespace Orv {
namespace {

constexpr int kNoSound = -1;
constexpr float kPollSeconds = 1;

void LogMissingTemplate(SoundMixer mixer) {
    Log::Error("Source with mixer '{}' - not found", mixer);
}

}  // namespace

void AudioMixerSource::Describe(Fields& fields) {
    fields.Optional("mixer", mixer);
    fields.Required("source", source);
    // Without a group of its own, a template uses the name of its mixer value.
    if (!fields.Optional("mixerGroup", mixerGroup)) mixerGroup = EnumName(mixer);
}

void Sounds::Describe(Fields& fields) {
    ResourcesContainer::Describe(fields);
    fields.Optional("debug", m_debug);
    fields.Optional("sources", m_sources);
    fields.Optional("sounds", m_sounds);
    fields.Optional("settings", m_settings);
}

void Sounds::Inject(Container& services) {
    m_world = &services.Get<World>();
    services.Fill(m_options, m_ui);
}

void Sounds::OnCreated() {
    // InitSource copies a template's whole output, so the group set here carries over to the
    // pooled sources.
    for (const AudioMixerSource& pattern : m_sources) pattern.source->output.group = pattern.mixerGroup;
}

void Sounds::OnFirstFrame() {
    ResourcesContainer::OnFirstFrame();
    m_ui->AddSubscriber(*this);
    m_options->AddSubscriber(*this);
    AddSubscriber(*m_ui);
    // Applies the current volumes once at the start; later changes arrive through Reaction.
    for (const MixerSetting& setting : m_settings)
        setting.Set(m_world->Get<Audio>(), m_options->GetSoundVolume(setting.parameter));
}

void Sounds::OnDestroyed() {
    for (const auto& sound : m_sounds) sound->Release();
}

Sounds::ResourceList Sounds::GetResources() const {
    return {m_sounds.begin(), m_sounds.end()};
}

SFXEffect* Sounds::FindSound(int id) const {
    // With duplicate ids the first in the list wins.
    const auto sound = std::ranges::find(m_sounds, id, &SFXEffect::id);
    return sound == m_sounds.end() ? nullptr : sound->get();
}

AudioSource* Sounds::FindTemplate(SoundMixer mixer) const {
    const auto pattern = std::ranges::find(m_sources, mixer, &AudioMixerSource::mixer);
    return pattern == m_sources.end() ? nullptr : pattern->source.Get();
}

void Sounds::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::SoundRequestUI || message == Message::SoundRequest) {
        const auto request = Unpack<SoundRequestMessage>(parameters);
        ServeRequest(request.soundId, request.isStop);
    } else if (message == Message::SettingsChanged) {
        const auto announced = SettingAnnouncement::FromParameters(parameters);
        const float* volume = announced.value.Find<float>();
        // A setting whose value is not a float is no volume and is ignored.
        if (!volume) return;
        for (const MixerSetting& setting : m_settings) {
            if (setting.parameter == announced.setting) setting.Set(m_world->Get<Audio>(), *volume);
        }
    }
}

void Sounds::ServeRequest(int id, bool stop) {
    if (id == kNoSound) return;
    SFXEffect* sound = FindSound(id);
    if (!sound) return Log::Error("Sound: {} - not found", id);
    if (m_debug) Log::Error("Play Sound: {}", sound->Path());
    const Handle source = FindTemplate(sound->Mixer());
    if (!source) return LogMissingTemplate(sound->Mixer());
    // Stops the template shared by the mixer's requests, so whatever it is playing ends, even if
    // another id started it.
    if (stop) return source->Stop();
    // The template has one clip at a time, so a new request takes the place of the one before on
    // the same mixer.
    sound->GetClip(*source, [source](const auto& clip) {
        if (!clip) return;
        source->loop = false;
        source->clip = clip;
        source->Play();
    });
}

void Sounds::Play(int id, const Parameters& parameters, OnPlaying onPlaying) {
    // An empty callback is replaced, so the paths below can call it untested. It receives null
    // when the id is unknown, the clip cannot be had or no template is found.
    if (!onPlaying) onPlaying = [](AudioSource*) {};
    SFXEffect* sound = FindSound(id);
    if (!sound) return onPlaying(nullptr);
    if (m_debug) Log::Error("Play Sound: {}", sound->Path());
    // The clip may arrive after this call has returned, so the lambda holds its own mixer,
    // parameters and callback.
    sound->GetClip(*this, [this, mixer = sound->Mixer(), parameters, onPlaying](const auto& clip) {
        if (!clip) return onPlaying(nullptr);
        const auto placement = Unpack<SoundPlacement>(parameters);
        AudioSource* source = placement.source ? placement.source : InitSource(clip.get(), mixer);
        PlayOn(source, clip, placement.position, !placement.keepsSource);
        onPlaying(source);
    });
}

void Sounds::Play(std::shared_ptr<AudioClip> clip, const Parameters& parameters) {
    const auto placement = Unpack<SoundPlacement>(parameters);
    // A null clip makes InitSource return null, and PlayOn then does nothing.
    PlayOn(InitSource(clip.get(), placement.mixer), clip, placement.position, true);
}

AudioSource* Sounds::InitSource(const AudioClip* clip, SoundMixer mixer) {
    if (!clip) return nullptr;
    const AudioSource* pattern = FindTemplate(mixer);
    if (!pattern && m_debug) LogMissingTemplate(mixer);
    // A mixer without a template falls back to the one for None; only when that is lacking too is
    // there no sound.
    if (!pattern) pattern = FindTemplate(SoundMixer::None);
    if (!pattern) {
        Log::Error("Source with mixer 'None' - not found!!!");
        return nullptr;
    }
    AudioSource& source = GetSource(clip->AssetName());
    source.volume = Clamp01(pattern->volume);
    source.output = pattern->output;
    return &source;
}

AudioSource& Sounds::GetSource(const std::string& name) {
    // Sources destroyed while they waited in the pool are dropped before one is taken.
    std::erase(m_dynamicSources, nullptr);
    // The name serves only a newly made object; a reused one is not renamed here.
    if (m_dynamicSources.empty()) return m_world->CreateObject(name).AddComponent<AudioSource>();
    AudioSource& source = *m_dynamicSources.front();
    m_dynamicSources.pop_front();
    return source;
}

void Sounds::PlayOn(AudioSource* source, std::shared_ptr<AudioClip> clip, const Vec3& position, bool disableSource) {
    if (!source) return;
    source->clip = std::move(clip);
    // Moves a caller's own source as well, to the world origin if the placement gave no position.
    // This comes before Play, so that the sound starts in its place.
    source->Owner().SetPosition(position);
    source->Owner().SetActive(true);
    source->Play();
    // Unless the placement sets keepsSource, a source supplied by the caller is also switched off,
    // detached and added to the pool afterwards.
    if (disableSource) Start(DisableSource(source));
}

// Looks once a second, so a sound of 2.3 seconds gives its source back after about 3. The handle
// is tested after the wait because the source may have been destroyed meanwhile.
Routine Sounds::DisableSource(Handle<AudioSource> source) {
    while (source && source->IsPlaying()) co_await Seconds(kPollSeconds);
    if (!source) co_return;
    source->Owner().SetActive(false);
    // Whoever attached it or faded it has no more say over it.
    source->Owner().SetParent(nullptr);
    // Lets go of the clip, so an idle source in the pool does not keep it in memory.
    source->clip = nullptr;
    m_dynamicSources.push_back(source);
}

}  // namespace Orv
