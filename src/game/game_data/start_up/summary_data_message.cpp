#include "game/game_data/start_up/summary_data_message.h"

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/json/json_prefs.h"
#include "game/game_data/catalogue/units_db.h"

namespace Orv {
Parameters SummaryDataMessage::ToParameters() const {
    ValueList values{ServerDataType::SummaryData, tanksSlots};
    if (units) values.emplace_back(*units);
    Json chains = Json::Object();
    if (dailyChainActions) chains["DailyChainActions"] = *dailyChainActions;
    // The bag owns its copy, since the readers may keep it after this message is gone.
    values.insert(values.end(), {dailyBonus, Box(socialReward), Box(JsonPrefs(std::move(chains)))});
    return Parameters(std::move(values));
}

SummaryDataMessage SummaryDataMessage::FromParameters(const Parameters& parameters) {
    auto message = Unpack<SummaryDataMessage>(parameters);
    // The chains' section travels inside a boxed reader of its own, which no field reads.
    const auto* chains = parameters.Find<JsonPrefs>();
    const Json* section = chains ? chains->Find("DailyChainActions") : nullptr;
    message.dailyChainActions = section ? std::optional(*section) : std::nullopt;
    return message;
}

}  // namespace Orv
