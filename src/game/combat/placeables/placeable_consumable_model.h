#pragma once

#include <map>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/effects/effect_positioner.h"

namespace Engine {
class World;
class Material;
class Template;
class Renderer;
}  // namespace Engine

namespace Orv {

class EffectWithProgressViewAndHide;
class FlagOfClan;
class IUnitBehaviour;
class PlaceableConsumable;
class SoundSettingsSimple;

/// A part of a device's model that finds the ground under a candidate point.
class PlaceableBySurface : public Component {
public:
    void Inject(Container& services) override;
    /// Where and how the part would sit.
    struct AttemptEmplace {
        bool canEmplace = false;
        Vec3 position{0};  ///< Metres.
        Quat rotation{1, 0, 0, 0};
    };

    void Describe(Fields& fields) override;
    virtual bool PrepareForEmplace(Vec3 point, bool checkFromCenter, Vec3 center) = 0;
    bool ToEmplace();
    bool ToEmplace(const std::vector<Vec3>& points, bool checkFromCenter, Vec3 center);
    bool IsExistsObstacleNear(Vec3 point, Vec3 center) const;
    const AttemptEmplace& Attempt() const { return m_attempt; }
    Vec3 Up() const { return Owner().Up(); }

protected:
    void OnCreated() override;
    /// The ground under a point, when it is terrain.
    std::optional<Vec3> Ground(Vec3 point) const;

    float m_maxHeightDifference = 30;  ///< Metres.
    float m_lengthSpaceForCheck = 5;   ///< Metres.
    LayerMask m_mask;
    AttemptEmplace m_attempt;
    Physics* m_physics = nullptr;
};

/// Sits on the ground below its point, upright.
class AsPointPlaceable final : public PlaceableBySurface {
public:
    bool PrepareForEmplace(Vec3 point, bool checkFromCenter, Vec3 center) override;
};

/// Sits on four corners of a square, tilted with the ground.
class AsSquarePlaceable final : public PlaceableBySurface {
public:
    void Describe(Fields& fields) override;
    bool PrepareForEmplace(Vec3 point, bool checkFromCenter, Vec3 center) override;

private:
    float m_sizeSquare = 1;  ///< Metres.
};

/// Shows a model in its allies' or its enemies' colours.
class MaterialChangerByTeam final : public Component {
public:
    void Describe(Fields& fields) override;
    void UseFor(bool isEnemy);

private:
    void OnCreated() override;

    std::shared_ptr<Material> m_materialForAlly;
    std::shared_ptr<Material> m_materialForEnemy;
    Handle<Renderer> m_renderer;
};

/// An effect of a model, with the turn in which it shows and the turn in which it hides.
struct EffectOrder {
    void Describe(Fields& fields);

    int orderView = 0;
    int orderHide = 0;
    bool isViewAlways = false;  ///< Also shown to enemies.
    Handle<EffectWithProgressViewAndHide> effect;
};

/// The visible part of a laid device: fitted to the ground, tinted for friend or foe, playing its effects when it activates.
class PlaceableConsumableModel final : public Component {
public:
    void Describe(Fields& fields) override;

    void ToEmplace(PlaceableConsumable& device, bool isForEnemy, std::optional<Vec3> position);
    void ToActivate();
    /// Hides it, group after group; `done` runs once it may go back to its pool.
    void ToRemove(std::function<void()> done = {});

    std::vector<Vec3> GetInsidePoints(const IUnitBehaviour* unit) const;
    std::vector<Vec3> GetOutsidePoints(const IUnitBehaviour* unit) const;
    /// The mean of its parts' up vectors, or zero without parts.
    Vec3 Up() const;
    PlaceableConsumable* Cons() const { return m_cons.Get(); }
    int ID() const { return m_id; }
    void SetID(int id) { m_id = id; }
    bool IsForEnemy() const { return m_isForEnemyEffects; }

private:
    void OnCreated() override;
    void Place(const IUnitBehaviour* owner, std::optional<Vec3> position);
    /// Shows or hides the effects in turns: a turn starts once every effect of the one before has finished.
    Routine SwitchGroups(bool isView, std::function<void()> done);

    Handle<PlaceableConsumable> m_cons;
    bool m_isInsideRelativeToUnit = true;
    std::vector<Handle<PlaceableBySurface>> m_placeablePart;
    Handle<FlagOfClan> m_flag;
    std::vector<Handle<MaterialChangerByTeam>> m_materialChangers;
    std::vector<EffectPositioner> m_activateEffects;
    Handle<SoundSettingsSimple> m_sounds;  ///< Its own, for the sound of its activation.
    std::vector<EffectOrder> m_effects;
    std::vector<EffectOrder> m_effectsByImpact;  ///< Drawn at the impact radius.
    RoutineHandle m_switching;
    int m_id = -1;
    float m_maxDistanceImpact = 0;  ///< Metres.
    bool m_isForEnemyEffects = false;
};

/// One pool of models for each consumable that has a model, under the holder "Models".
class PlaceableModelPools final : public Object {
public:
    void Inject(Container& services) override;
    /// Null for a consumable without a model.
    PlaceableConsumableModel* Rent(int consumableId, const std::shared_ptr<Template>& source, PlaceableConsumable& device,
                                   bool isForEnemy, std::optional<Vec3> position);
    void Return(PlaceableConsumableModel& model);

private:
    SceneObject& Holder();

    Handle<SceneObject> m_holder;
    std::map<int, std::vector<Handle<PlaceableConsumableModel>>> m_free;
    World* m_world = nullptr;
};

}  // namespace Orv
