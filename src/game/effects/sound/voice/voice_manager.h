#pragma once

#include <map>

#include "engine/audio/audio_source.h"
#include "game/contracts/effects/i_voice_manager.h"
#include "game/contracts/effects/voice_event_key.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class SFXEffect;

/// One line in one language, with its cool-down and the cycle of tries that it is played on.
class VoiceClip {
public:
    void Describe(Fields& fields);

    VoiceEventKey EventKey() const { return m_eventKey; }
    const std::vector<std::shared_ptr<SFXEffect>>& Variants() const { return m_variants; }
    float Priority() const { return m_priority; }
    bool IsPlaying() const { return m_source && m_source->IsPlaying(); }

    /// Counts a try outside the cool-down, and tells whether this one may play.
    bool CheckPlaybackAvailability();
    /// Starts one of the variants on the source, once its clip is loaded.
    void Play(AudioSource& source);
    void Stop();

private:
    VoiceEventKey m_eventKey = VoiceEventKey::ChatCommandBattle;
    std::vector<std::shared_ptr<SFXEffect>> m_variants;
    float m_intervalLimitSeconds = 0;  ///< Seconds.
    float m_priority = 0;              ///< Higher plays over lower.
    int m_triesLimit = 0;
    std::optional<float> m_lastPlayedTime;  ///< Game time.
    int m_tries = 0;
    Handle<AudioSource> m_source;
};

/// The lines of one language.
class VoiceLocale {
public:
    void Describe(Fields& fields);

    SystemLanguage Language() const { return m_language; }
    std::vector<VoiceClip>& Clips() { return m_clips; }

private:
    SystemLanguage m_language = SystemLanguage::Russian;
    std::vector<VoiceClip> m_clips;
};

/// Speaks one line at a time on its source: a line of higher priority is not cut short, and each line keeps its cool-down.
class VoiceManager final : public Component, public IVoiceManager, public ISubscriber {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void OnCreated() override;

    const std::vector<VoiceLocale>& Locales() const override { return m_locales; }
    SceneObject& GameObject() const override { return Owner(); }
    std::string Description() const override { return "[VoiceManager] " + Owner().Name(); }
    void Reaction(Message message, const Parameters& parameters) override;

    void Play(VoiceEventKey eventKey);

private:
    std::vector<VoiceLocale> m_locales;
    Handle<AudioSource> m_source;
    std::vector<std::string> m_mixer;  ///< Battle lines, then chat commands.
    bool m_debug = false;
    VoiceClip* m_previousClip = nullptr;
    std::map<SystemLanguage, std::map<VoiceEventKey, VoiceClip*>> m_clips;
    ILocalization* m_localization = nullptr;
};

}  // namespace Orv
