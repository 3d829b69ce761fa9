#pragma once

#include "game/effects/effect_positioner.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Engine {
class Collider;
}

namespace Orv {

class ISounds;

/// What a component on the same object subscribes to in order to hear `ObjectCrashed`.
class ICrashableObject : public virtual ISender {};

/// Scenery that breaks once, on this client alone.
class CrashableObjectBase : public MonoSenderBase, public virtual ICrashableObject {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// `cause` is what ran into it, and null for a shot.
    void Crash(Collider* cause);
    void Restore();
    bool IsCrashed() const { return m_isCrashed; }

protected:
    /// Where a piece stood before the crash set it free.
    struct Mount {
        /// Moves the piece beside `whole`, so that it outlives it.
        static Mount Release(SceneObject& piece, const SceneObject& whole);
        void PutBack(SceneObject& piece) const;

        Vec3 position{0};  ///< Metres.
        Quat rotation{1, 0, 0, 0};
        Handle<SceneObject> parent;
    };

    void OnCreated() override;
    void OnFirstFrame() override;
    virtual void CrashItself(Collider* cause) = 0;
    virtual void RestoreItself() = 0;
    void PlaySoundAndEffect();

private:
    std::vector<int> m_clips;
    EffectPositioner m_effect;
    ISounds* m_sounds = nullptr;
    bool m_isCrashed = false;
};

/// Vanishes.
class CrashableObjectDisappear final : public CrashableObjectBase {
    void CrashItself(Collider* cause) override;
    void RestoreItself() override { Owner().SetActive(true); }
};

/// Gives way to a broken version of itself, and announces it.
class CrashableObjectReplace final : public CrashableObjectBase {
public:
    void Describe(Fields& fields) override;

private:
    void CrashItself(Collider* cause) override;
    void RestoreItself() override;

    Handle<SceneObject> m_crashObject;
    Mount m_beforeCrash;
};

}  // namespace Orv
