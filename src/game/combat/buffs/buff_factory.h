#pragma once

#include "engine/assets/asset.h"
#include "game/combat/buffs/i_buff.h"

namespace Orv {

class IDataContainer;

/// Makes soldiers' buffs from the catalogue's records. It is a service of the project.
class BuffFactory final : public Asset {
public:
    /// What the client adds to the server's record of a buff.
    struct BuffSetting {
        void Describe(Fields& fields);

        int buffId = 0;
        int effectId = 0;   ///< Played on the unit while the buff lasts; none below 1.
        std::string group;  ///< Buffs of one group replace each other.
    };

    /// The project's own, ready for use.
    static std::shared_ptr<BuffFactory> Load(Container& services);

    /// Whether soldiers have a buff for its impact type.
    static bool CanCreate(const BuffData& data);

    void Describe(Fields& fields) override;

    /// VIP when the creator's clan is.
    SharedBuff CreateBuff(IUnitBehaviour* creator, int buffId, int buffLevel) const;
    /// Throws for an unknown id, and for an impact type that soldiers have no buff for.
    SharedBuff CreateBuff(IUnitBehaviour* creator, int buffId, int buffLevel, bool isVip) const;

private:
    std::vector<BuffSetting> m_buffSettings;
    IDataContainer* m_catalogue = nullptr;
};

}  // namespace Orv
