#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/contracts/soldiers/i_soldier_model_controller.h"
#include "game/soldiers/animation/soldier_model.h"

namespace Orv {

class UnitContext;

/// Shows one of a soldier's two models, and keeps the point that the body aims at ahead of the view. It sits on the skeleton,
/// which passes from a dead soldier to the next one.
class SoldierModelController final : public Component, public ISoldierModelController {
public:
    void Describe(Fields& fields) override;

    void ApplySkin(const SkinnedMeshRenderer& firstLookSkin, const SkinnedMeshRenderer& thirdLookSkin);
    void Initialize(UnitContext& unitContext, ModelLookModeType lookModeType);

    ModelLookModeType ModelLookMode() const override { return m_lookMode; }
    void SetModelLookMode(ModelLookModeType mode) override;

    SoldierModel& FirstLookModel() const { return *m_firstLookModel; }
    SoldierModel& ThirdLookModel() const { return *m_thirdLookModel; }
    SoldierModel& CurrentSoldierModel() const;
    SkinBuilder& FirstLookSkinBuilder() const { return m_firstLookModel->SkinBuilder(); }
    SkinBuilder& ThirdLookSkinBuilder() const { return m_thirdLookModel->SkinBuilder(); }

    SceneObject& WeaponRoot() const override { return CurrentSoldierModel().WeaponRoot(); }
    SceneObject& FirstLookTransform() const override { return *m_firstLookTransform; }
    SceneObject& FirstLookRoot() const override { return *m_firstLookRoot; }
    SceneObject& VerticalRotationTransform() const override { return *m_verticalRotationTransform; }
    /// The eye's height by the seconds spent crouching.
    const Curve& FirstLookSittingCurve() const { return m_sittingCurve; }
    Bounds BoundsModel() const override { return m_boundsModel; }

private:
    /// After the soldier has turned, and before the body's constraints.
    int StepOrder() const override { return 50; }
    void OnLateFrame() override;

    Handle<SceneObject> m_firstLookTransform;
    Handle<SceneObject> m_firstLookRoot;
    Handle<SceneObject> m_verticalRotationTransform;
    Handle<SceneObject> m_aimPoint;
    Handle<SoldierModel> m_firstLookModel;
    Handle<SoldierModel> m_thirdLookModel;
    Curve m_sittingCurve;

    ModelLookModeType m_lookMode = ModelLookModeType::ThirdLook;
    Bounds m_boundsModel;
    Handle<UnitContext> m_unitContext;
};

}  // namespace Orv
