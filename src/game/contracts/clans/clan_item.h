#pragma once

#include "game/contracts/game_data/i_entity.h"
#include "game/contracts/game_data/improvable.h"

namespace Orv {

class IConsumableEntity;
struct BuffData;

/// A bonus or consumable that a clan researches, at the level that it has reached.
class IUIClanItem : public virtual Object {
public:
    explicit IUIClanItem(int level) : m_level(level) {}

    virtual int ID() const = 0;
    virtual bool IsBuff() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Description() const = 0;
    virtual SharedSprite Sprite() const = 0;
    virtual bool ComingSoon() const { return false; }
    virtual EntityType SlotType() const { return EntityType::None; }
    /// A consumable that the clan has not researched yet.
    virtual bool IsFake() const { return false; }

    int Level() const { return m_level; }
    virtual const std::vector<LevelInfo>& Levels() const = 0;
    /// Null when the catalogue has no such level.
    virtual const LevelInfo* CurrentLevel() const { return LevelAt(m_level); }
    virtual const LevelInfo* NextLevel() const { return LevelAt(m_level + 1); }

protected:
    const LevelInfo* LevelAt(int index) const;

private:
    int m_level;
};

/// A bonus that all members get in battle.
class ClanBuff final : public IUIClanItem {
public:
    ClanBuff(const Orv::BuffData& buff, int level) : IUIClanItem(level), m_buff(buff) {}

    const Orv::BuffData& BuffData() const { return m_buff; }
    int ID() const override;
    bool IsBuff() const override { return true; }
    std::string Name() const override;
    std::string Description() const override;
    SharedSprite Sprite() const override;
    const std::vector<LevelInfo>& Levels() const override;

private:
    const Orv::BuffData& m_buff;
};

/// A consumable that members own at the clan's level.
class ClanConsumable final : public IUIClanItem {
public:
    ClanConsumable(IConsumableEntity& consumable, int level) : IUIClanItem(level), m_consumable(consumable) {}

    IConsumableEntity& Consumable() const { return m_consumable; }
    int ID() const override;
    bool IsBuff() const override { return false; }
    std::string Name() const override;
    std::string Description() const override;
    SharedSprite Sprite() const override;
    bool ComingSoon() const override;
    EntityType SlotType() const override;
    const std::vector<LevelInfo>& Levels() const override;

private:
    IConsumableEntity& m_consumable;
};

}  // namespace Orv
