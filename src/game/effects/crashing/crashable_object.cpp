/*
 * Lets scenery break once and be restored. Crash and Restore guard a shared flag and hand the
 * visible change to the subclass through CrashItself and RestoreItself. Subclasses call
 * PlaySoundAndEffect themselves, and use Mount to detach a piece and later return it to its place.
 */
#include "game/effects/crashing/crashable_object.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "game/contracts/effects/effect_request.h"
#include "game/contracts/effects/i_sounds.h"
#include "game/contracts/effects/unit_fx.h"

namespace Orv {

auto CrashableObjectBase::Mount::Release(SceneObject& piece, const SceneObject& whole) -> Mount {
    // The parent must be read before SetParent replaces it.
    const Mount mount{piece.Position(), piece.Rotation(), piece.Parent()};
    piece.SetParent(whole.Parent());
    return mount;
}

void CrashableObjectBase::Mount::PutBack(SceneObject& piece) const {
    piece.SetParent(parent.Get());
    piece.SetPose(position, rotation);
}

void CrashableObjectBase::Describe(Fields& fields) {
    fields.Optional("clips", m_clips);
    fields.Optional("effect", m_effect);
}

void CrashableObjectBase::Inject(Container& services) {
    m_sounds = services.TryGet<ISounds>();
}

void CrashableObjectBase::OnCreated() {
    m_effect.CheckPoints(Owner());
}

void CrashableObjectBase::OnFirstFrame() {
    if (auto* settings = GetComponent<IEffectsSettings>()) AddSubscriber(*settings);
}

void CrashableObjectBase::Crash(Collider* cause) {
    // The flag is set before CrashItself runs, so a further crash, even one raised from inside it,
    // does nothing until Restore.
    if (!std::exchange(m_isCrashed, true)) CrashItself(cause);
}

void CrashableObjectBase::Restore() {
    if (std::exchange(m_isCrashed, false)) RestoreItself();
}

void CrashableObjectBase::PlaySoundAndEffect() {
    // The sound is optional: without the service or any clips, only the effect plays.
    if (m_sounds && !m_clips.empty()) m_sounds->Play(Random::Presentation().Pick(m_clips), {Owner().Position()});
    m_effect.Play(false, true);
}

void CrashableObjectDisappear::CrashItself(Collider*) {
    Owner().SetActive(false);
    PlaySoundAndEffect();
}

void CrashableObjectReplace::Describe(Fields& fields) {
    CrashableObjectBase::Describe(fields);
    fields.Required("crashObject", m_crashObject);
}

void CrashableObjectReplace::CrashItself(Collider*) {
    // The broken version is moved out before this object is switched off; left as a child, it
    // would stay hidden along with it.
    m_beforeCrash = Mount::Release(*m_crashObject, Owner());
    Owner().SetActive(false);
    m_crashObject->SetActive(true);
    PlaySoundAndEffect();
    // By now the swap is done, so subscribers hear of the crash while this object is already
    // inactive.
    Event(Message::ObjectCrashed);
    Event(Message::EffectRequest, EffectRequest{.target = EffectTarget::Death, .play = true}.ToParameters());
}

void CrashableObjectReplace::RestoreItself() {
    Owner().SetActive(true);
    m_crashObject->SetActive(false);
    m_beforeCrash.PutBack(*m_crashObject);
}

}  // namespace Orv
