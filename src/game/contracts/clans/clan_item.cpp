/*
 * Answers questions about a clan's item by forwarding them to the catalogue entry behind it:
 * `ClanBuff` to its `BuffData`, `ClanConsumable` to its `IConsumableEntity`. The item itself
 * stores just the reached level and a reference, so the entry has to outlive it.
 */
#include "game/contracts/clans/clan_item.h"

#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/ui_layer/ui_sprites.h"

namespace Orv {

// Backs both `CurrentLevel` and `NextLevel`. With three levels and an item at level 2, the former
// gets the last entry and the latter asks for index 3 and gets null.
const LevelInfo* IUIClanItem::LevelAt(int index) const {
    return index >= 0 && index < std::ssize(Levels()) ? &Levels()[static_cast<std::size_t>(index)] : nullptr;
}

int ClanBuff::ID() const {
    return m_buff.id;
}

std::string ClanBuff::Name() const {
    return m_buff.name;
}

std::string ClanBuff::Description() const {
    return m_buff.description;
}

SharedSprite ClanBuff::Sprite() const {
    return LoadSprite(m_buff.iconHangar);
}

const std::vector<LevelInfo>& ClanBuff::Levels() const {
    return m_buff.Levels();
}

int ClanConsumable::ID() const {
    return m_consumable.ID();
}

std::string ClanConsumable::Name() const {
    return m_consumable.Name();
}

std::string ClanConsumable::Description() const {
    return m_consumable.Description();
}

SharedSprite ClanConsumable::Sprite() const {
    return m_consumable.Sprite();
}

bool ClanConsumable::ComingSoon() const {
    return m_consumable.IsComingSoon();
}

EntityType ClanConsumable::SlotType() const {
    return m_consumable.EntityType();
}

const std::vector<LevelInfo>& ClanConsumable::Levels() const {
    return m_consumable.Consumable().Levels();
}

}  // namespace Orv
