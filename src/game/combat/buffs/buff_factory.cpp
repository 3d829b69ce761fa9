/*
 * Turns a catalogue record into the buff object that a soldier's controller holds. Load reads the
 * client's settings from the asset and then fills in the catalogue, which CreateBuff needs.
 * CreateBuff lays the matching setting over the record and picks the class by impact type.
 */
#include "game/combat/buffs/buff_factory.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/combat/buffs/soldier_buffs.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

void BuffFactory::BuffSetting::Describe(Fields& fields) {
    fields.Required("buffId", buffId);
    fields.Optional("effectId", effectId);
    fields.Optional("group", group);
}

// Keep this in step with the switch in CreateBuff: a type that passes here but has no case there
// ends in the exception.
bool BuffFactory::CanCreate(const BuffData& data) {
    return data.impactType != ImpactType::BuffDestroyer && data.impactType != ImpactType::PeriodicWithWaitingFirst;
}

void BuffFactory::Describe(Fields& fields) {
    fields.Optional("buffSettings", m_buffSettings);
}

std::shared_ptr<BuffFactory> BuffFactory::Load(Container& services) {
    auto factory = services.Get<Resources>().Load<BuffFactory>("_ProjectContext/BuffFactory");
    services.Fill(factory->m_catalogue);
    return factory;
}

SharedBuff BuffFactory::CreateBuff(IUnitBehaviour* creator, int buffId, int buffLevel) const {
    // A missing creator or missing player data makes the buff non-VIP.
    return CreateBuff(creator, buffId, buffLevel, creator && creator->PlayerData() && creator->PlayerData()->Details().clanIsVip);
}

SharedBuff BuffFactory::CreateBuff(IUnitBehaviour* creator, int buffId, int buffLevel, bool isVip) const {
    BuffData& data = m_catalogue->GetBuff(buffId);
    // The first setting with this id wins. The reference leads into the catalogue, so group and
    // effect are written to its record, not to a copy; without a setting both stay as they were.
    if (const auto setting = std::ranges::find(m_buffSettings, buffId, &BuffSetting::buffId); setting != m_buffSettings.end()) {
        data.buffGroup = setting->group;
        data.effectId = setting->effectId;
    }
    switch (data.impactType) {
    case ImpactType::Permanent:
        if (data.Settings().Contains(Setting::HP)) return std::make_shared<OneHitBuff>(creator, data, buffLevel, isVip);
        return std::make_shared<SimpleBuff>(creator, data, buffLevel, isVip);
    case ImpactType::Timer: return std::make_shared<TemporaryBuff>(creator, data, buffLevel, isVip);
    case ImpactType::Periodic:
    case ImpactType::Delayer: return std::make_shared<GrevikCrutchBuff>(creator, data, buffLevel, isVip);
    default: throw std::invalid_argument(fmt::format("Can't create buff {}. Because buff type not defined!", buffId));
    }
}

}  // namespace Orv
