/*
 * Turns the profile message into the bag that the bus carries, and back. The trees stand first at
 * fixed places, then come the optional parts, then the tail of plain values. The two directions
 * have to agree on this layout, so a change to one needs the same change in the other.
 */
#include "game/profile/profile_data_message.h"

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/json/json_prefs.h"

namespace Orv {
namespace {

/// The soldiers, the weapons and the loadouts stand at these places, and a null keeps the place of one that is absent.
enum Place : std::size_t { kUnits = 1, kCoUnits, kPresets, kWeeklyAwards };

Value JsonOrNull(const std::optional<Json>& json) {
    return json ? Value(*json) : Value();
}

// A place past the end, a null and a value of another type all come back as nullopt.
std::optional<Json> JsonAt(const Parameters& parameters, std::size_t place) {
    const ValueList& values = parameters.Values();
    const Json* json = place < values.size() ? values[place].Find<Json>() : nullptr;
    return json ? std::optional(*json) : std::nullopt;
}

}  // namespace

Parameters ProfileDataMessage::ToParameters() const {
    ValueList values{ServerDataType::ProfileData, JsonOrNull(units), JsonOrNull(coUnits), JsonOrNull(presets)};
    // No null is left for missing awards, so place 4 then holds whatever comes next; JsonAt passes
    // over it unless it is a Json.
    if (weeklyAwards) values.emplace_back(*weeklyAwards);
    // Its place shifts with the awards, so it travels as a JsonPrefs, which FromParameters finds
    // by type.
    if (dailyChainActions) values.emplace_back(Box(JsonPrefs(Json::Object({{"PlayerDailyChainActions", *dailyChainActions}}))));
    const Parameters tail = Pack(Tail{.dailyBonusIndex = dailyBonusIndex,
                                      .dailyBonusIsObtained = dailyBonusIsObtained,
                                      .currentVehicle = currentVehicle,
                                      .blocId = blocId});
    values.insert(values.end(), tail.Values().begin(), tail.Values().end());
    return Parameters(std::move(values));
}

ProfileDataMessage ProfileDataMessage::FromParameters(const Parameters& parameters) {
    ProfileDataMessage message{.units = JsonAt(parameters, kUnits),
                               .coUnits = JsonAt(parameters, kCoUnits),
                               .presets = JsonAt(parameters, kPresets),
                               .weeklyAwards = JsonAt(parameters, kWeeklyAwards)};
    if (const auto* chains = parameters.Find<JsonPrefs>()) message.dailyChainActions = chains->Value("PlayerDailyChainActions");
    const auto tail = Unpack<Tail>(parameters);
    message.dailyBonusIndex = tail.dailyBonusIndex;
    message.dailyBonusIsObtained = tail.dailyBonusIsObtained;
    message.currentVehicle = tail.currentVehicle;
    // Another sender may leave the side out; the message itself has no empty state for it.
    message.blocId = tail.blocId.value_or(ProfileState::kNoBloc);
    return message;
}

}  // namespace Orv
