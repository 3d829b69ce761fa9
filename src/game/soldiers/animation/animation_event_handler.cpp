/*
 * Handles the events that a soldier's clips raise. A handler finds the soldier through Unit(),
 * which fills both handles on first use, then plays its sound if there is a sound system, and
 * moves the magazine or publishes on the soldier's broker. TakeMagazineInHand and ReturnMagazine
 * form a pair that shares m_heldMagazine and the saved local pose.
 */
#include "game/soldiers/animation/animation_event_handler.h"

#include "game/combat/mounts/mount_manager.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/effects/i_soldier_sound_system.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/soldiers/animation/soldier_model_controller.h"

namespace Orv {

void AnimationEventHandler::ThrowConsumable(ModelLookModeType) {
    if (!Unit()) return Log::Error("UNIT is not UNIT, return");
    m_unit->UnitContext()->MessageBroker().Publish(Orv::ThrowConsumable{});
}

void AnimationEventHandler::TakeMagazineInHand(ModelLookModeType) {
    if (auto* sounds = Sounds()) sounds->TakeMagazineInHand();
    SceneObject* magazine = ThirdLookMagazine();
    // A copy's reload can start again before the last one has put the magazine back.
    if (!magazine || (m_heldMagazine == magazine && magazine->Parent() != &m_unit->CurrentWeapon()->GameObject())) return;
    const Handle mounts = m_unit->ModelController()->CurrentSoldierModel().GetComponent<MountManager>();
    // The table of mount types is one resource of the mounts, whose every user reaches it through its own accessor.
    const Handle hand = mounts->GetPoint(MountTypes::Instance().GetType("LeftHandThrowableHolder").id).point;
    // The pose is read before the new parent is set, while it is still relative to the weapon.
    // Read after SetParent, it would describe the place in the hand, and ReturnMagazine would put
    // the magazine askew.
    m_heldMagazine = magazine;
    m_magazineLocalPosition = magazine->LocalPosition();
    m_magazineLocalRotation = magazine->LocalRotation();
    magazine->SetParent(&*hand);
}

void AnimationEventHandler::ReturnMagazine(ModelLookModeType) {
    if (auto* sounds = Sounds()) sounds->ReturnMagazine();
    SceneObject* magazine = ThirdLookMagazine();
    // The exchange empties the record, so a second return, or one for another weapon's magazine,
    // moves nothing.
    if (!magazine || std::exchange(m_heldMagazine, nullptr) != magazine) return;
    magazine->SetParent(&m_unit->CurrentWeapon()->GameObject());
    magazine->SetLocalPosition(m_magazineLocalPosition);
    magazine->SetLocalRotation(m_magazineLocalRotation);
}

void AnimationEventHandler::HideMagazine(ModelLookModeType) {
    if (SceneObject* magazine = ThirdLookMagazine()) magazine->SetActive(false);
}

// Works in either look, unlike HideMagazine, so a magazine hidden in third person comes back even
// if the look has changed since.
void AnimationEventHandler::ShowMagazine(ModelLookModeType) {
    if (auto* sounds = Sounds()) sounds->ShowMagazine();
    if (SceneObject* magazine = Magazine()) magazine->SetActive(true);
}

void AnimationEventHandler::PlayStepSound(ModelLookModeType) {
    if (auto* sounds = Sounds()) sounds->PlayStepSound();
    if (Unit()) m_unit->UnitContext()->MessageBroker().Publish(UnitStepSignal{});
}

void AnimationEventHandler::PlayJumpSound(int step, ModelLookModeType) {
    if (auto* sounds = Sounds()) sounds->PlayJumpSound(step);
}

// Searches only while the handle is empty, and replaces the sound system in the same step, so that
// both belong to the same soldier.
IUnitBehaviour* AnimationEventHandler::Unit() {
    if (!m_unit) {
        m_unit = Owner().GetComponentInParent<IUnitBehaviour>();
        m_soldierSoundSystem =
            m_unit ? m_unit->Transform().GetComponentInChildren<ISoldierSoundSystem>(Search::IncludeInactive) : nullptr;
    }
    return m_unit.Get();
}

// Unit() has to run first, since it is what fills m_soldierSoundSystem.
ISoldierSoundSystem* AnimationEventHandler::Sounds() {
    return Unit() ? m_soldierSoundSystem.Get() : nullptr;
}

SceneObject* AnimationEventHandler::Magazine() {
    return Unit() && m_unit->CurrentWeapon() ? m_unit->CurrentWeapon()->Magazine() : nullptr;
}

SceneObject* AnimationEventHandler::ThirdLookMagazine() {
    return Unit() && m_unit->ModelController()->ModelLookMode() == ModelLookModeType::ThirdLook ? Magazine() : nullptr;
}

}  // namespace Orv
