/*
 * Finds the line for a voice request by current language and event key, and plays it on one shared
 * source. A request is checked against the line's own cool-down and try count, and its priority is
 * weighed against the line being spoken. OnCreated builds a lookup of pointers into the locales,
 * so the locale and clip vectors must not be resized after it.
 */
#include "game/effects/sound/voice/voice_manager.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "game/contracts/messages/voice_request_message.h"
#include "game/effects/sound/service/sfx_effect.h"

namespace Orv {

void VoiceClip::Describe(Fields& fields) {
    fields.Optional("eventKey", m_eventKey);
    fields.Required("variants", m_variants);
    fields.Optional("intervalLimitSeconds", m_intervalLimitSeconds);
    fields.Optional("priority", m_priority);
    fields.Optional("triesLimit", m_triesLimit);
    if (m_variants.empty()) fields.Fail("a line needs at least one recording");
}

bool VoiceClip::CheckPlaybackAvailability() {
    if (m_lastPlayedTime && Time::Now() < *m_lastPlayedTime + m_intervalLimitSeconds) return false;
    const int count = m_tries;
    m_tries = count + 1;
    // With a limit of 3, the first try plays, the second is refused, and the third plays and
    // resets the count. A limit of 2 or less grants each try.
    if (m_tries < m_triesLimit) return count == 0;
    m_tries = 0;
    return true;
}

void VoiceClip::Play(AudioSource& source) {
    m_source = &source;
    const auto& variant = Random::Presentation().Pick(m_variants);
    variant->GetClip(source, [this, target = Handle<AudioSource>(&source)](const std::shared_ptr<AudioClip>& clip) {
        // The clip may fail to load, or the source may be gone by then. The cool-down starts
        // below, together with the playback, so a failed load costs none.
        if (!clip || !target) return;
        target->clip = clip;
        target->Play();
        m_lastPlayedTime = Time::Now();
    });
}

void VoiceClip::Stop() {
    if (m_source) m_source->Stop();
}

void VoiceLocale::Describe(Fields& fields) {
    fields.Optional("language", m_language);
    fields.Optional("clips", m_clips);
}

void VoiceManager::Describe(Fields& fields) {
    fields.Optional("locales", m_locales);
    fields.Required("source", m_source);
    fields.Required("mixer", m_mixer);
    fields.Optional("debug", m_debug);
    if (m_mixer.size() < 2) fields.Fail("the lines need two output groups: battle, then chat commands");
}

void VoiceManager::Inject(Container& services) {
    m_localization = &services.Get<ILocalization>();
}

void VoiceManager::OnCreated() {
    for (VoiceLocale& locale : m_locales) {
        // If a language lists a key twice, the later line wins.
        for (VoiceClip& clip : locale.Clips()) m_clips[locale.Language()][clip.EventKey()] = &clip;
    }
}

void VoiceManager::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::VoiceRequest) return;
    if (m_debug) Log::Error("{}: {}", EnumName(message), parameters.ToFullString());
    Play(Unpack<VoiceRequestMessage>(parameters).key);
}

void VoiceManager::Play(VoiceEventKey eventKey) {
    const SystemLanguage language = m_localization->CurrentLanguage();
    const auto table = m_clips.find(language);
    if (table == m_clips.end()) {
        if (m_debug) Log::Error("Not found Language '{}'", EnumName(language));
        return;
    }
    const auto found = table->second.find(eventKey);
    if (found == table->second.end()) return Log::Error("[VoiceManager] Clip not found: {}!", EnumName(eventKey));
    VoiceClip& clip = *found->second;

    // Asked before the priority check, so a request outside the cool-down uses up a try even when
    // the spoken line then keeps the source.
    const bool isGranted = clip.CheckPlaybackAvailability();
    if (m_previousClip && m_source->IsPlaying()) {
        // Equal priority cuts in: a line of 2 gives way to a new 2, but not to a 1.
        if (m_previousClip->Priority() > clip.Priority() || !isGranted) return;
        m_previousClip->Stop();
    }
    if (!isGranted) return;
    m_source->output.group = m_mixer[eventKey == VoiceEventKey::ChatCommandBattle ? 1 : 0];
    clip.Play(*m_source);
    m_previousClip = &clip;
}

}  // namespace Orv
