/*
 * Picks a random unit from those that the dispatcher's pool offers bots at the room's level, with
 * a hook through which a subclass excludes some ids.
 */
#include "game/bots/roster/bot_chooser_unit.h"

#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "game/bots/roster/bot_controller.h"
#include "game/bots/roster/bot_dispatcher.h"

namespace Orv {

void BotChooserUnitByRandom::Inject(Container& services) {
    services.Fill(m_dispatcher);
}

IUnitBattle* BotChooserUnitByRandom::ChooseUnit(const BotController& bot) {
    // A bot that finds no unit stays out of the battle.
    const auto units = m_dispatcher->UnitPool().GetAccessiblesBotUnits(BotDispatcher::RoomLevel(), Excluded(bot));
    return units.empty() ? nullptr : Random::Logic().Pick(units);
}

// The span views the bot's own list, so it mustn't be kept past the bot's next spawn.
std::span<const int> BotChooserUnitByClass::Excluded(const BotController& bot) const {
    return bot.UsedUnits();
}

}  // namespace Orv
