/*
 * Draws camouflages and decals on a unit through its pattern controller, keeping what is worn
 * apart from what is only tried on. The current fields say what Refresh draws again, while the
 * TryOn methods change the look and the preview fields but not what is worn. Separately, each
 * frame moves the left hand's IK points onto the targets set by SetIKTarget.
 */
#include "game/hangar/view/model.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/game_data/i_body_kit.h"
#include "game/contracts/game_data/i_main_data.h"

namespace Orv {

void Model::Describe(Fields& fields) {
    fields.Optional("leftIKPoint", m_leftIKPoint);
    fields.Optional("leftIKHintPoint", m_leftIKHintPoint);
}

void Model::Inject(Container& services) {
    services.Fill(m_mainData);
}

void Model::OnCreated() {
    m_patterns = GetComponent<IPatternController>();
}

void Model::OnFrame() {
    // Both points move or neither does: a single missing point or target leaves the pair where it
    // is.
    if (!m_leftIKPoint || !m_leftIKHintPoint || !m_ikTarget || !m_ikTargetHint) return;
    m_leftIKPoint->SetPose(m_ikTarget->Position(), m_ikTarget->Rotation());
    m_leftIKHintPoint->SetPose(m_ikTargetHint->Position(), m_ikTargetHint->Rotation());
}

void Model::SetIKTarget(SceneObject* target, SceneObject* hint) {
    m_ikTarget = target;
    m_ikTargetHint = hint;
}

int Model::GetAnimationType() const {
    return Owner().GetComponentInChildren<Animator>()->GetInteger("WeaponAnimationType");
}

void Model::TryOnCamouflage(ICamouflage* camouflage, FXLocation location) {
    if (!camouflage) return EndCamouflageTrialWith(nullptr);
    if (m_patterns) m_patterns->DrawCamouflage(camouflage, location);
    previewCamouflage = camouflage;
    camouflage->SetCurrentType(location);
}

void Model::TryOnCamouflage(int id, FXLocation location) {
    Log::Info("<color=green>'{}' try on camouflage '{}' as '{}'</color>", Owner().Name(), id, location);
    // kWorn is caught before the lookup because it is no catalogue id.
    id == kWorn ? ShowWornCamouflage() : TryOnCamouflage(m_mainData->GetCamouflageByID(id), location);
}

void Model::ShowWornCamouflage() {
    // The worn camouflage returns in the variant it reports itself. With none worn, Grass is a
    // mere filler, since a null camouflage resets the texture before the location is read.
    TryOnCamouflage(currentCamouflage, currentCamouflage ? currentCamouflage->CurrentType() : FXLocation::Grass);
}

void Model::TryOnDecal(IDecal* decal) {
    // Despite its name this also draws: a decal that is not null is put on, and null resets to
    // none.
    EndDecalTrialWith(decal);
    if (decal) previewDecal = decal;
}

void Model::TryOnDecal(int id) {
    TryOnDecal(id == kWorn ? currentDecal : m_mainData->GetDecalByID(id));
}

void Model::EndCamouflageTrialWith(const ICamouflage* camouflage) {
    if (!m_patterns) return;
    camouflage ? m_patterns->DrawCamouflage(camouflage, FXLocation::Grass) : m_patterns->ResetCamouflageTexture();
}

void Model::EndDecalTrialWith(const IDecal* decal) {
    if (!m_patterns) return;
    decal ? m_patterns->DrawDecal(decal) : m_patterns->ResetDecal();
}

void Model::Refresh() {
    ShowWornCamouflage();
    TryOnDecal(currentDecal);
}

void Model::Reset() {
    currentCamouflage = nullptr;
    currentDecal = nullptr;
    Refresh();
}

void Model::TakeOff(int consumableId) {
    // With camouflage 5 and decal 8 worn, id 8 clears the decal alone. An id that matches neither
    // returns before Refresh, so a trial in progress stays visible.
    if (currentCamouflage && currentCamouflage->ID() == consumableId) {
        currentCamouflage = nullptr;
    } else if (currentDecal && currentDecal->ID() == consumableId) {
        currentDecal = nullptr;
    } else {
        return;
    }
    Refresh();
}

}  // namespace Orv
