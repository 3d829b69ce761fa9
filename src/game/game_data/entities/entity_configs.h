#pragma once

#include "engine/assets/asset.h"
#include "game/contracts/game_data/kinds.h"
#include "game/foundation/prelude.h"

namespace Engine {
class ClipSet;
class Template;
}  // namespace Engine

namespace Orv {

/// The clips that replace a soldier's own, for each kind of skeleton.
using AnimationOverrides = OrderedMap<UnitSkilletType, std::shared_ptr<ClipSet>>;

/// How a unit, weapon, attachment or consumable looks. It is filed in the asset catalogue under its id, and an entry of the
/// server that has none is left out of the game. The references are keys for the asset manager.
class EntityConfigBase : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::string& BattlePrefabReference() const { return m_battlePrefab; }
    const std::string& HangarPrefabReference() const { return m_hangarPrefab; }
    /// Null when that skeleton keeps its own clips.
    std::shared_ptr<ClipSet> GetOverrideController(UnitSkilletType skeleton) const { return m_overrides.ValueOr(skeleton, {}); }

    /// The battle declares the classes of these two. Null when there is none.
    template <class Recoil>
    std::shared_ptr<Recoil> WeaponRecoilConfig() const {
        return std::dynamic_pointer_cast<Recoil>(m_recoil);
    }
    template <class Sounds>
    std::shared_ptr<Sounds> WeaponSounds() const {
        return std::dynamic_pointer_cast<Sounds>(m_sounds);
    }

private:
    std::string m_battlePrefab;
    std::string m_hangarPrefab;
    AnimationOverrides m_overrides;
    std::shared_ptr<Asset> m_recoil;
    std::shared_ptr<Asset> m_sounds;
};

/// The config of a soldier.
class UnitConfig final : public EntityConfigBase {
public:
    void Describe(Fields& fields) override;

    /// The skeleton that the body is put on.
    const std::string& SkilletReference() const { return m_skillet; }
    const std::shared_ptr<Template>& Ragdoll() const { return m_ragdoll; }

private:
    std::string m_skillet;
    std::shared_ptr<Template> m_ragdoll;
};

/// The config of an infantry weapon.
class ModularWeaponConfig final : public EntityConfigBase {};

/// The config of a weapon's attachment.
class WeaponModulesConfig final : public EntityConfigBase {};

}  // namespace Orv
