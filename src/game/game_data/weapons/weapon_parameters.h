#pragma once

#include <span>

#include "engine/core/signal.h"
#include "game/contracts/game_data/settings.h"

namespace Orv {

class EntityConfigBase;
class IEntity;
class IWeaponModule;

/// The numbers of one weapon in battle: those of its catalogue entry, changed by its attachments.
class WeaponParameters {
public:
    /// The entry is a weapon or a consumable of the catalogue. The config may be null.
    WeaponParameters(IEntity& baseInfo, std::shared_ptr<EntityConfigBase> entityConfig)
        : m_baseInfo(&baseInfo), m_entityConfig(std::move(entityConfig)) {}

    std::string WeaponName() const;
    IEntity& BaseInfo() const { return *m_baseInfo; }
    const std::shared_ptr<EntityConfigBase>& EntityConfig() const { return m_entityConfig; }

    /// A missing attribute reads as zero.
    const Clamper& operator[](Setting name) const;
    /// The entry's attributes as the attachments leave them, without those that only an attachment has.
    Settings AllParameters() const;

    void RefreshParameters(std::span<const Handle<IWeaponModule>> modules);
    Signal<> ParametersRefreshed;

private:
    IEntity* m_baseInfo;
    std::shared_ptr<EntityConfigBase> m_entityConfig;
    Settings m_weaponParameters;  ///< Empty until the first refresh.
};

using IWeaponParameters = WeaponParameters;

}  // namespace Orv
