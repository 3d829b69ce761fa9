/*
 * Gives the stores for single kinds of item their shared services and their way of speaking to the
 * server and the player. Requests and boxes leave through the store received in Init, so none can
 * be sent before that call, while the main data, the profile and the logger come from Inject.
 */
#include "game/economy/stores/sub_store.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/events/event_info.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {

void SubStore::Describe(Fields& fields) {
    fields.Optional("itemType", m_itemType);
}

void SubStore::Inject(Container& services) {
    services.Fill(m_mainData, m_profile);
    m_logger = &services.Get<ILogger>("bank");
}

void SubStore::Request(DataKey key, const RequestFields& fields) const {
    m_store->Event(Message::DataRequest,
                   Pack(DataRequestMessage{.key = key, .objects = fields.objects, .ints = fields.ints, .texts = fields.texts}));
}

void SubStore::Notify(const char* title, const char* text) const {
    m_store->Event(
        Message::MessageBox,
        Pack(MessageBoxMessage{.type = MessageBoxType::Notification, .title = title, .text = text, .accept = "UI_Ok"}));
}

// Lets a store find the item that an answer concerns; a response without any integers and one that
// lacks just this field give the same result.
int SubStore::Echoed(const DataResponse& response, std::string_view field) {
    return response.fields.ints ? response.fields.ints->ValueOr(field, IStore::kNone) : IStore::kNone;
}

}  // namespace Orv
