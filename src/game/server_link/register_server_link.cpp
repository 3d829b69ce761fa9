/*
 * Adds the server-link classes to the registry it is given; a further class of this group that the
 * registry should know needs its own `Add` line.
 */
#include "game/server_link/register_server_link.h"

#include "engine/assets/class_registry.h"
#include "game/server_link/http/data_handler.h"
#include "game/server_link/http/mail_ru_user_data.h"
#include "game/server_link/http/response_parser.h"
#include "game/server_link/http/server_list.h"

namespace Orv {

void RegisterServerLink(ClassRegistry& classes) {
    classes.Add<DataHandler>();
    classes.Add<MailRuUserData>();
    classes.Add<ResponseParser>();
    classes.Add<ServerList>();
}

}  // namespace Orv
