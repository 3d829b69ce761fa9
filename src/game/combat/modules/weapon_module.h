#pragma once

#include "engine/scene/component.h"
#include "game/game_data/weapons/i_weapon_module.h"

namespace Orv {

/// An attachment that changes its weapon's numbers, and mounts itself where its `MountItem` says.
class WeaponModule : public Component, public virtual IWeaponModule {
public:
    void Describe(Fields& fields) override;

    SceneObject& Transform() const override { return Owner(); }
    WeaponModuleType Type() const override { return m_type; }
    const WeaponModuleSettings* Settings() const override { return m_settings.get(); }
    void ApplySettings(std::shared_ptr<WeaponModuleSettings> settings) override { m_settings = std::move(settings); }

    /// Installs itself on the nearest weapon at or above its object.
    void TryInstall();
    void OnModuleInstalled(UnitContext& unitContext) override;
    void OnModuleRemoved() override {}

protected:
    /// The object that carries the weapon's point of this mount type; null when there is none.
    SceneObject* CarrierOfPoint(int mountType) const;

private:
    WeaponModuleType m_type = WeaponModuleType::None;
    std::shared_ptr<WeaponModuleSettings> m_settings;
};

/// A barrel of another length, which moves the points that lie along it.
class WeaponCasingModule final : public WeaponModule {
public:
    void Describe(Fields& fields) override;
    void OnModuleInstalled(UnitContext& unitContext) override;
    void OnModuleRemoved() override { MovePoints(Vec3(0)); }

    const Vec3& BarrelOffset() const { return m_barrelOffset; }
    /// Mount type ids.
    const std::vector<int>& OffsetMountPoints() const { return m_offsetMountPoints; }

private:
    void OnSwitchedOn() override { Owner().SetLocalPosition(m_barrelOffset); }
    void OnSwitchedOff() override { Owner().SetLocalPosition(Vec3(0)); }
    void MovePoints(const Vec3& offset) const;

    Vec3 m_barrelOffset{0};  ///< Metres.
    std::vector<int> m_offsetMountPoints{5, 6, 9, 22};
};

/// A muzzle device, which shots leave from.
class WeaponMuzzleModule final : public WeaponModule {
public:
    void Describe(Fields& fields) override;
    void OnModuleInstalled(UnitContext& unitContext) override;

private:
    Handle<SceneObject> m_shotPoint;
};

}  // namespace Orv
