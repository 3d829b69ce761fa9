#include "game/server_link/http/refusals.h"

#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {

Http::Error ErrorOf(const Parameters& response) {
    const auto error = static_cast<Http::Error>(AnswerOf(response).ValueInt("error"));
    return error == Http::Error::NO_ERROR && !Unpack<DataOutcome>(response).success ? Http::Error::INTERNAL_SERVER_ERROR : error;
}

void ShowRefusal(DataKey key, Http::Error error) {
    const std::string cause = fmt::format("({}){}", key, KelGUI::Localize(EnumName(error)));
    KelGUI::Event(KelEvent::MessageBox, PackEvent(MessageBoxMessage{.type = MessageBoxType::Disconnect,
                                                                    .title = "UI_MB_ApplicationErrorTitle",
                                                                    .text = KelGUI::Localize("UI_MB_InternalError", cause),
                                                                    .accept = "UI_Ok"}));
}

}  // namespace Orv
