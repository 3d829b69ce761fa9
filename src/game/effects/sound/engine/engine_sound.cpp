/*
 * Mixes an engine's sound from several loops that all run at once. The first frame makes one
 * silent looping source per item, starts them and subscribes to the unit; requests from the unit
 * then move m_rpm through SetRPM, and each frame LayerAt turns m_rpm into a volume and pitch per
 * source. Sources and items share their indices, and LayerAt takes the next item as the
 * neighbouring band, so the order of the items matters.
 */
#include "game/effects/sound/engine/engine_sound.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "game/contracts/effects/effect_kinds.h"
#include "game/contracts/messages/sound_request_message.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

void EngineSoundItem::Describe(Fields& fields) {
    fields.Optional("rpm", rpm);
    fields.Optional("pitch", pitch);
    fields.Required("clip", clip);
}

void EngineSound::Describe(Fields& fields) {
    fields.Required("items", m_items);
    fields.Optional("rangeDivider", m_rangeDivider);
    fields.Optional("rpm", m_rpm);
    fields.Optional("mixer", m_mixer);
    fields.Optional("lerpSpeed", m_lerpSpeed);
    if (m_items.empty()) fields.Fail("an engine needs at least one loop");
}

IUnitBehaviour* EngineSound::Unit() {
    // The flag, not the pointer, records the search, so an object without a unit is searched once
    // only.
    if (!m_hasLookedForUnit) {
        m_unit = GetComponent<IUnitBehaviour>();
        m_hasLookedForUnit = true;
    }
    return m_unit;
}

void EngineSound::OnFirstFrame() {
    // Describe reports an empty list as a failure, because front() and back() need an item.
    m_minRPM = m_items.front().rpm.Min();
    m_maxRPM = m_items.back().rpm.Current() - m_minRPM;
    SetRPM(m_minRPM);
    for (const EngineSoundItem& item : m_items) m_audioSources.push_back(SetAudioSource(item.clip, true, 0, m_mixer));
    Play();
    if (IUnitBehaviour* unit = Unit()) unit->AddSubscriber(*this);
}

void EngineSound::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::UnitBattleDestroyed) return Stop();
    if (message != Message::SoundRequest) return;
    // The request counts the other way round: a value of 0.25 asks for a speed of 0.75.
    if (const auto request = Unpack<SoundRequestMessage>(parameters); request.target == EffectTarget::Engine)
        SetRPM(1 - request.value);
}

void EngineSound::SetRPM(float value) {
    if (value >= m_rpm) {
        m_rpm = std::clamp(value, 0.0f, std::max(m_maxRPM, 0.0f));
        return;
    }
    const float target = m_minRPM + (m_maxRPM - m_minRPM) * value;
    // With a delta of 0.02 s and a lerp speed of 10, one call covers 0.2 of the way: from 0.8
    // toward 0.3 it reaches 0.7. The cap of 1 keeps a long frame from overshooting.
    m_rpm += (target - m_rpm) * std::min(Time::Delta() * m_lerpSpeed, 1.0f);
    m_rpm = std::clamp(m_rpm, 0.0f, std::max(m_maxRPM, 0.0f));
}

void EngineSound::Play() {
    for (const auto& source : m_audioSources) source->Play();
}

void EngineSound::Stop() {
    for (const auto& source : m_audioSources) source->Stop();
}

EngineSound::Layer EngineSound::LayerAt(int index, float rpm) const {
    const EngineSoundItem& item = m_items.at(index);
    const float min = item.rpm.Min();
    const float current = item.rpm.Current();
    const float max = item.rpm.Max();
    const float swing = item.pitch;
    if (rpm < min) return {};
    // With minimum 0, current 0.1 and swing 0.05, speed 0.05 gives volume 0.5 and pitch 0.975.
    // Getting here means current is above min, so the division is sound.
    if (rpm < current) return {(rpm - min) / (current - min), 1 - swing + (rpm - min) * swing / (current - min)};
    if (rpm <= max) return {1, max > current ? 1 + (rpm - current) * swing / (max - current) : 1};
    // The last loop has no next band to hand over to, and holds.
    if (index + 1 >= std::ssize(m_items)) return {1};
    // With maxima of 0.2 and 0.6 and a divider of 4 the fade is 0.1 wide, so speed 0.25 gives
    // volume 0.5. Further up the result turns negative, and UpdateVolume clamps it to 0.
    const float width = (m_items[index + 1].rpm.Max() - max) / m_rangeDivider;
    return {width > 0 ? 1 - (rpm - max) / width : 0};
}

void EngineSound::OnFrame() {
    for (int i = 0; i < std::ssize(m_audioSources); ++i) {
        const Layer layer = LayerAt(i, m_rpm);
        AudioWrapper& source = *m_audioSources[i];
        source.SetVolume(layer.volume);
        if (layer.pitch) source.SetPitch(*layer.pitch);
        source.UpdateVolume();
    }
}

}  // namespace Orv
