/*
 * Makes the realtime classes known to the class registry, and the records of a battle room to the
 * value codec, in one call.
 */
#include "game/realtime/register_realtime.h"

#include "engine/assets/class_registry.h"
#include "engine/rooms/value_codec.h"
#include "game/realtime/connection/battle_connect_manager.h"
#include "game/realtime/connection/player_disconnect_info.h"
#include "game/realtime/master/master_controller.h"
#include "game/realtime/matchmaking/match_maker.h"
#include "game/realtime/players/player_controller.h"
#include "game/realtime/players/player_list_controller.h"

namespace Orv {

void RegisterRealtime(ClassRegistry& classes) {
    classes.Add<BattleConnectManager>();
    classes.Add<MasterController>();
    classes.Add<MatchMaker>();
    classes.Add<PlayerController>();
    classes.Add<PlayerListController>();

    // These go through `CustomTypes` and not through `classes`. Each type brings its own code, so
    // a code is changed in the record's class and not here.
    CustomTypes::Register<PlayerData>(PlayerData::kTypeCode);
    CustomTypes::Register<UnitData>(UnitData::kTypeCode);
    CustomTypes::Register<PlayerDisconnectInfo>(PlayerDisconnectInfo::kTypeCode);
}

}  // namespace Orv
