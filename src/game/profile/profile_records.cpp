/*
 * Turns nested JSON parts of the profile into typed values and keeps no state of its own. An entry
 * that cannot be used is skipped and the rest is still read, so a result may be shorter than its
 * input. ReadProductions joins each bought item to its definition in the game options, and
 * RunningBuffs picks the buffs in force from such a list.
 */
#include "game/profile/profile_records.h"

#include "game/contracts/economy/purchased_production.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/foundation/json/json_prefs.h"

namespace Orv::ProfileRecords {

std::vector<SocialAction> ReadSocialActivity(const Json& names) {
    std::vector<SocialAction> actions;
    for (const Json& name : names.Items()) {
        if (const auto action = ParseEnum<SocialAction>(name.AsString())) {
            actions.push_back(*action);
        } else {
            // An entry that is not a string has no text to show, so its JSON is logged instead.
            Log::Info("cant parse socialactivity: {}", name.AsString(name.Dump()));
        }
    }
    return actions;
}

OrderedMap<std::string, TamricOffersStatus> ReadTamricOffers(const Json& offers) {
    OrderedMap<std::string, TamricOffersStatus> states;
    for (const auto& [game, offer] : offers.Members()) {
        if (const auto status = ParseEnum<TamricOffersStatus>(offer["status"].AsString(), true)) {
            states.Set(game, *status);
        } else {
            Log::Warning("Can't parse offer state for game {}", game);
        }
    }
    return states;
}

std::vector<TournamentAward> ReadWeeklyAwards(const Json& awards) {
    std::vector<TournamentAward> won;
    for (const RatingArea area : {RatingArea::World, RatingArea::Country, RatingArea::Region}) {
        // The key is the area's enumerator name in lower case, so World is looked up as "world".
        const Json* record = awards.Find(ToLower(EnumName(area)));
        if (!record) continue;
        const bool isWorld = area == RatingArea::World;
        const CurrencyValue prize = GetPrice((*record)["price"]);
        // A world award without a prize is dropped, while country and region awards stay even when
        // the amount is 0.
        if (isWorld && prize.Amount() <= 0) continue;
        won.push_back({area, isWorld ? "UI_RatingArea_World" : ExtractOrDefault(*record, "name", ""),
                       ExtractOrDefault(*record, "place", 0), prize});
    }
    return won;
}

std::vector<std::shared_ptr<PurchasedProduction>> ReadProductions(const Json& entries, std::int64_t nextDayTimestamp) {
    std::vector<std::shared_ptr<PurchasedProduction>> productions;
    for (const Json& entry : entries.Items()) {
        const auto type = ExtractOrDefault(entry, "type", GlobalMapTypeProduct::None);
        const int id = ExtractOrDefault(entry, "id", 0);
        const auto offered = IGameData::Options().individualProduction.ValueOr(id, nullptr);
        // Checked before the type, because a production cannot be built without its definition.
        if (!offered) {
            Log::Error("Unknown purchased individual production received id: {}, type: {}", id, type);
        } else if (type == GlobalMapTypeProduct::None) {
            Log::Error("Profile: <type> value '{}' is unknown for GlobalMapTypeProduct enum!",
                       ExtractOrDefault(entry, "type", ""));
        } else if (!IsDefined(type)) {
            Log::Error("Profile: Got unsupported individual production type '{}' on options load!", type);
        } else {
            productions.push_back(std::make_shared<PurchasedProduction>(entry, offered, nextDayTimestamp));
        }
    }
    return productions;
}

std::vector<int> RunningBuffs(const std::vector<std::shared_ptr<PurchasedProduction>>& productions) {
    std::vector<int> buffIds;
    for (const auto& production : productions) {
        const auto* bonus = dynamic_cast<const BuffProduction*>(production->BaseProduction().get());
        // The cooldown is compared with the clock as a moment of ending, and at least one second
        // must be left: an end at 1000 still acts at 999, but not at 999.5.
        const bool isActing = double(production->CooldownSeconds()) - IGameData::CorrectedCurrentTimeStamp() >= 1;
        if (!bonus || production->Type() != GlobalMapTypeProduct::buyingBuff || !isActing) continue;
        if (std::ranges::count(buffIds, bonus->buffId) == 0) buffIds.push_back(bonus->buffId);
    }
    return buffIds;
}

}  // namespace Orv::ProfileRecords
