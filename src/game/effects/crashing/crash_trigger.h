#pragma once

#include "engine/scene/component.h"
#include "game/contracts/effects/i_crash_trigger.h"

namespace Orv {

class CrashableObjectBase;

/// Breaks its scenery when a shot meets a collider at or below its object.
class CrashTriggerBase : public Component, public virtual ICrashTrigger {
public:
    void Describe(Fields& fields) override;
    void CallCrash(Collider* cause) override;

private:
    std::vector<Handle<CrashableObjectBase>> m_crashableObjects;
};

/// Also breaks it at any touch.
class CrashTriggerCollision final : public CrashTriggerBase {
public:
    void OnTriggerEntered(Collider& other) override { CallCrash(&other); }
    void OnCollisionEntered(const Collision& collision) override;
};

/// Also breaks it when told of a shot.
class CrashTriggerShot final : public CrashTriggerBase {
public:
    void ReceiveShot() { CallCrash(nullptr); }
};

}  // namespace Orv
