#pragma once

#include "engine/scene/component.h"
#include "game/contracts/game_data/kinds.h"
#include "game/foundation/prelude.h"

namespace Orv {

class ICamouflage;
class IDecal;
class IMainData;
class IPatternController;

/// A unit on show in the hangar: it tries on camouflages and decals, and keeps its left hand on its weapon.
class Model final : public Component {
public:
    static constexpr int kWorn = -1;  ///< As an id: whatever the unit wears.

    ICamouflage* currentCamouflage = nullptr;
    IDecal* currentDecal = nullptr;
    ICamouflage* previewCamouflage = nullptr;
    IDecal* previewDecal = nullptr;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Null ends the trial.
    void TryOnCamouflage(ICamouflage* camouflage, FXLocation location);
    void TryOnCamouflage(int id, FXLocation location);
    void TryOnDecal(IDecal* decal);
    void TryOnDecal(int id);
    void EndCamouflageTrialWith(const ICamouflage* camouflage);
    void EndDecalTrialWith(const IDecal* decal);
    /// Shows what the unit wears.
    void Refresh();
    void Reset();
    /// Stops wearing the camouflage or else the decal of this id.
    void TakeOff(int consumableId);

    /// The number of the animation set for its weapon.
    int GetAnimationType() const;
    void SetActive(bool isActive) { Owner().SetActive(isActive); }
    void SetIKTarget(SceneObject* target, SceneObject* hint);

private:
    void OnCreated() override;
    void OnFrame() override;
    void ShowWornCamouflage();

    IMainData* m_mainData = nullptr;
    Handle<IPatternController> m_patterns;
    Handle<SceneObject> m_leftIKPoint;
    Handle<SceneObject> m_leftIKHintPoint;
    Handle<SceneObject> m_ikTarget;  ///< On the weapon, like the hint.
    Handle<SceneObject> m_ikTargetHint;
};

using IModel = Model;

}  // namespace Orv
