/*
 * Turns the server's options document into game-wide values by walking a fixed table of sections
 * and calling one reader for each. The results go mainly to the shared ServerOptions; the
 * catalogue goes to UnitsDB, and a few flags and the two slot tables go to the main data. The
 * order of the table matters, since productions look up buffs in the catalogue that an earlier
 * section fills. Bad data either makes Expect throw, which ends the load, or is logged or passed
 * over while the load goes on. Values are written as they are read, so nothing is rolled back.
 */
#include "game/game_data/start_up/options_reader.h"

#include <algorithm>

#include "game/contracts/clans/clan_settings.h"
#include "game/contracts/clans/clans.h"
#include "game/contracts/economy/production.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/foundation/helpers/enum_helpers.h"
#include "game/foundation/json/extract.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/catalogue/catalogue_records.h"
#include "game/game_data/catalogue/units_db.h"

namespace Orv {
namespace {

// Nothing here catches the exception, so a failed check leaves Read altogether. A 5 where an
// object belongs gives "Expected an object in the options, not 5".
void Expect(bool holds, std::string_view what, const Json& found) {
    if (!holds) throw MalformedOptions(fmt::format("Expected {} in the options, not {}", what, found.Dump()));
}

/// The elements of a list, which must all be objects.
const Json::ItemList& Records(const Json& list) {
    // The whole list is checked before the caller sees its first item, so one bad item means that
    // none of the list is handled.
    for (const Json& item : list.Items()) Expect(item.IsObject(), "an object", item);
    return list.Items();
}

// A missing key gives an empty string, so callers cannot tell it from a key that holds empty text.
std::string Text(const Json& record, std::string_view key) {
    return ExtractOrDefault(record, key, "");
}

// The table maps mode names to switches. Names that do not parse, Unknown, and values that do not
// convert to true are passed over without a message.
std::vector<GameMode> ReadGameModes(const Json& table) {
    std::vector<GameMode> modes;
    for (const auto& [name, isOn] : table.Members()) {
        GameMode mode{};
        if (HelpTools::TryParseToEnum(name, mode) && mode != GameMode::Unknown && Convert<bool>(isOn) == true)
            modes.push_back(mode);
    }
    // The result has at least one mode: when nothing is switched on, Team stands in.
    return modes.empty() ? std::vector{GameMode::Team} : modes;
}

OrderedMap<UnitClass, std::vector<int>> ReadBotUpgrades(const Json& record) {
    OrderedMap<UnitClass, std::vector<int>> byClass;
    for (const auto& [key, list] : record.Members()) {
        // The record holds its level beside the lists, and ReadBots reads it. Without this skip
        // the key would be parsed as a unit class and fail the check below.
        if (key == "level") continue;
        const auto unitClass = ParseEnum<UnitClass>(key);
        const auto levels = Convert<std::vector<int>>(list);
        // This must stay ahead of the Set call, which dereferences both optionals.
        Expect(unitClass && levels && list.IsArray(), "lists of numbers by unit class", record);
        byClass.Set(*unitClass, *levels);
    }
    return byClass;
}

/// None for a provider that is switched off, or has no id for the platform.
std::optional<AdsVideoSetting> ReadAdProvider(const Json& record, const std::string& platform) {
    // A record without the switch counts as off.
    if (!ExtractOrDefault(record, "isEnabled", false)) return std::nullopt;
    for (const Json& entry : record["appIDs"].Items()) {
        // The first entry that lists the platform wins, and later ones are not looked at. The
        // comparison is exact, so the platform must be spelt as the server spells it.
        if (std::ranges::count(entry["platforms"].Items(), Json(platform)) == 0) continue;
        return AdsVideoSetting{Text(record, "typeAdsService"), ExtractOrDefault(record, "priority", 0), Text(entry, "id"),
                               Text(record, "adsUnitID")};
    }
    return std::nullopt;
}

/// Null, with an error in the log, for a kind that this client does not know.
std::shared_ptr<Production> MakeProduction(const Json& record, UnitsDB& catalogue, const ILogger& logger) {
    using enum GlobalMapTypeProduct;
    // A record without a type gets None too, so that case logs the raw text. The default branch is
    // for members of the enumeration that have no production here.
    switch (const auto type = ExtractOrDefault(record, "type", None)) {
    case currencyMine: return std::make_shared<CurrencyMineProduction>(record);
    // Needs a catalogue that is already filled, which is why TanksData stands before
    // IndividualProduction in the table of Read.
    case buyingBuff: return std::make_shared<BuffProduction>(record, catalogue.GetBuff(ExtractOrDefault(record, "buffId", 0)));
    case buyingConsumable: return std::make_shared<ConsumableProduction>(record);
    case buyingAmmunition: return std::make_shared<AmmunitionProduction>(record);
    case None: logger.Error("GameData: <type> value '{}' is unknown for GlobalMapTypeProduct enum!", Text(record, "type")); break;
    default: logger.Error("GameData: Got unsupported individual production type '{}' on options load!", type);
    }
    return nullptr;
}

}  // namespace

bool OptionsReader::Read(const Json& document) {
    using enum Presence;
    // Sections are read in the order of this table, whatever their order in the document. Keep
    // TanksData ahead of IndividualProduction. A missing mandatory section also keeps everything
    // below it from being read.
    static constexpr Section kSections[] = {
        {"GameData", Mandatory, &OptionsReader::ReadGameData, "ProfileInfo.LoadServerOptions: 'GameData' key not found"},
        {"SocialSettings", Mandatory, &OptionsReader::ReadSocialSettings,
         "There is no 'SocialSettings' section in options from server."},
        {"SocialPlatforms", Logged, &OptionsReader::ReadSocialPlatforms,
         "There is no 'SocialPlatforms' section in options from server."},
        {"ChatSmileKits", Mandatory, &OptionsReader::ReadSmileKits},
        {"DiscountOfferItems", Optional, &OptionsReader::ReadOffers},
        {"AdsVideoSettings", Optional, &OptionsReader::ReadVideoAds},
        {"BotSettings", Mandatory, &OptionsReader::ReadBots},
        {"TanksData", Mandatory, &OptionsReader::ReadCatalogue},
        {"MatchmakerSettings", Mandatory, &OptionsReader::ReadMatchmaker},
        {"TournamentAwards", Mandatory, &OptionsReader::ReadTournament},
        {"IndividualProduction", Logged, &OptionsReader::ReadProductions},
        {"Chat", Mandatory, &OptionsReader::ReadChat},
        {"ClanSettings", Mandatory, &OptionsReader::ReadClanSettings},
        {"ClanTournamentAwards", Mandatory, &OptionsReader::ReadClanAwards},
        {"Maps", Mandatory, &OptionsReader::ReadMaps},
        {"AdsServices", Optional, &OptionsReader::ReadInterstitialAds},
        {"TamricOffer", Optional, &OptionsReader::ReadGameOffers},
        {"PhotonSettings", Optional, &OptionsReader::ReadRealtime},
        {"Awards", Optional, &OptionsReader::ReadAwards},
        {"VIPDiscounts", Optional, &OptionsReader::WarnOfVipDiscounts},
        {"DonateCatalog", Mandatory, &OptionsReader::ReadBankCatalogue},
        {"DailyTasks", Optional, &OptionsReader::ReadDailyTasks},
        {"SpecialOffersClientOptions", Optional, &OptionsReader::ReadSpecialOffers},
    };
    for (const auto& [key, presence, read, missingText] : kSections) {
        if (!document.Contains(key)) {
            // The reader does not run, so the options it would set keep the values they had before
            // this load.
            if (presence == Optional) continue;
            m_logger.Error(missingText ? missingText : fmt::format("There is no '{}' section in options from server", key));
            if (presence == Mandatory) return false;
        }
        (this->*read)(document[key]);
    }
    // The two slot tables are outside the section table and are reached only when no mandatory
    // section was missing. Their loaders log an empty table themselves, and Read still returns
    // true.
    LoadConsumableSlotIdsBySlotType(document["SlotIdAllocationOption"]);
    LoadCoUnitSlotIdsByClass(document["CoUnitAllocationOption"]["groupClass"]);
    return true;
}

void OptionsReader::ReadGameData(const Json& section) {
    Extract(section, "maxPlayers", m_options.maxPlayers);
    Extract(section, "battleDuration", m_options.battleDuration);
    Extract(section, "baseCaptureTime", m_options.baseCaptureTime);
    Extract(section, "maxPing", m_options.maxPing);
    Extract(section, "maxMasterPing", m_options.maxMasterPing);
    Extract(section, "pingDetectionPeriod", m_options.pingDetectionPeriod);
    Extract(section, "pingDetectionInterval", m_options.pingDetectionInterval);
    Extract(section, "shellHitSyncInterval", m_options.shellHitSyncInterval);
    Extract(section, "playerSandboxLevel", m_options.playerSandboxLevel);
    Extract(section, "timeBeforeCleaningUnits", m_options.timeBeforeCleaningUnits);
    Extract(section, "isReconnectEnabled", m_options.isReconnectEnabled);
    Extract(section, "alterMobileControl", m_options.stateAlterMobileControl);
    Extract(section["rateGame"], "enabled", m_options.isAwardForRateGameEnabled);
    // The type is spelt out because the literal 3 alone would make this an int extraction.
    m_options.battlesAsNewbie = ExtractOrDefault<std::int64_t>(section, "battlesAsNewbie", 3);
    m_options.beginnerBuffs = ReadIds(section["beginnerBuffs"]);
    m_options.baseCaptureBuffs = ReadIds(section["captureBuffs"]);
    m_options.awardForRateGame = Price::FromDictionary(section["rateGame"]["price"]);
    m_options.changeNickPrice = Price::FromDictionary(section["changeNickPrice"]);
    // An absent or empty list of master-choice factors leaves those of the previous load in force.
    if (const Json& factors = section["selectionOfMaster"]; factors.IsArray() && factors.Size() > 0)
        m_options.selectionOfMaster = factors;
    // The default also chooses the type that is read: 500 asks for a whole number, 1.0f for a
    // float. Changing a literal's form changes how the server's value is converted.
    m_options.levelUpAwardCoefficientSilver = ExtractOrDefault(section, "levelUpAwardCoeffSilver", 500);
    m_options.levelUpAwardCoefficientGold = ExtractOrDefault(section, "levelUpAwardCoeffGold", 1.0f);
    m_options.gameModes = ReadGameModes(section["gameModes"]);
    // Goes to the state of the main data, not to the options, and falls back to 0.
    m_mainData.State().timeToCloseRoom = ExtractOrDefault(section, "timeToCloseRoom", 0);
}

// These parts are kept as JSON and not checked here, so a wrong shape does not stop the load.
void OptionsReader::ReadSocialSettings(const Json& section) {
    m_options.socialPrices = section["prices"];
    m_options.socialGroups = section["groups"];
    m_options.vkImagesAchievements = section["vkImages"]["achievements"];
    m_options.vkImagesLevels = section["vkImages"]["levels"];
}

void OptionsReader::ReadSocialPlatforms(const Json& section) {
    for (const Json& link : Records(section)) {
        // The reference is good only until the next emplace_back, which may move the elements, so
        // it must not be kept beyond this pass of the loop.
        const SocialPlatformSettings& added = m_options.socialPlatforms.emplace_back(
            Text(link, "name"), Text(link, "icon"), Text(link, "url"), Text(link, "localizationKey"));
        m_logger.Verbose("Social link {}", added.ToString());
    }
}

// The lists stay JSON, while the two holiday flags go to the main data's state. The section is
// optional: when it is absent the flags are not reset, but when it is present without them they
// become false.
void OptionsReader::ReadOffers(const Json& section) {
    m_options.bankOffersList = section["BankOffers"];
    m_options.vehicleOffersList = section["TankOffers"];
    m_options.coUnitsOffersList = section["CoUnitOffers"];
    m_options.decalOffersList = section["DecalOffers"];
    m_options.patternOffersList = section["PatternOffers"];
    m_options.vipsOffersList = section["VIPOffers"];
    m_mainData.State().isNewYear = ExtractOrDefault(section, "isNewYear", false);
    m_mainData.State().isHalloween = ExtractOrDefault(section, "isHalloween", false);
}

void OptionsReader::ReadVideoAds(const Json& section) {
    m_options.maxAdsWatches = ExtractOrDefault(section, "maxAdsWatches", 0);
    // A list of the wrong kind ends the load, whereas a single record that is no object only earns
    // a warning below.
    Expect(section["adsVideoSetting"].IsArray(), "'adsVideoSetting'", section);
    for (const Json& record : section["adsVideoSetting"].Items()) {
        if (!record.IsObject()) m_logger.Warning("AdsVideoSettings: Can't load settings. Error: {} is no object", record.Dump());
        if (const auto provider = ReadAdProvider(record, m_platform)) m_options.adsVideoSettings.push_back(*provider);
    }
    // Lower numbers come first, and equal ones keep the server's order: priorities 2, 1, 1 become
    // the two 1s as sent, then the 2.
    std::ranges::stable_sort(m_options.adsVideoSettings, {}, &AdsVideoSetting::priority);
}

void OptionsReader::ReadBots(const Json& section) {
    m_options.isBotsEnabled = ExtractOrDefault(section, "isBotsEnabled", false);
    m_options.numberOfAllowedRespawnsBot = ExtractOrDefault(section, "numberOfAllowedRespawnsBot", 0);
    m_options.respawnBotIfCountBattleMore = ExtractOrDefault<std::int64_t>(section, "respawnBotIfCountBattleMore", 5);
    m_options.shellDefaultIdForBots = ExtractOrDefault(section, "defaultShellId", 1);
    m_options.minBotCount = ExtractOrDefault(section, "minBotCount", 0);
    m_options.maxBotCount = ExtractOrDefault(section, "maxBotCount", 0);
    const auto& bots = Records(section["bots"]);
    // The first bot whose class is 0, or that has none, supplies the chance for the whole game.
    // With class 2 first and then a record without a class holding 0.3, the result is 0.3. If
    // there is no such bot, the earlier value stays.
    const auto plain = std::ranges::find(bots, 0, [](const Json& bot) { return ExtractOrDefault(bot, "class", 0); });
    if (plain != bots.end()) m_options.targetHumanChance = ExtractOrDefault(*plain, "targetHumanChance", 0.0f);
    for (const Json& record : Records(section["upgrades"])) {
        // The first record for a level is kept. A repeated one is still parsed before it is
        // dropped, so a malformed repeat throws all the same.
        m_options.botUpgrades.TryAdd(ExtractOrDefault(record, "level", -1), ReadBotUpgrades(record));
    }
    for (const Json& scenario : Records(section["scenariosConsumables"])) ReadBotScenario(scenario);
}

// Feeds two tables under the consumable's id: the conditions, and the weight of choosing it. A
// scenario without an id is ignored.
void OptionsReader::ReadBotScenario(const Json& scenario) {
    const int id = ExtractOrDefault(scenario, "consumableId", -1);
    if (id == -1) return;
    for (const Json& group : scenario["conditions"].Items()) {
        Expect(group.IsArray(), "a list of conditions", group);
        // The groups are flattened into one list: [[a, b], [c]] is stored as a, b, c. The entry is
        // made inside the loop, so a scenario without groups adds none.
        auto& conditions = m_options.useConsumablesBotsModel[id];
        for (const Json& condition : Records(group)) {
            conditions.push_back(
                {Text(condition, "type"), ExtractOrDefault(condition, "operator", "="), ExtractOrDefault(condition, "value", 0)});
        }
    }
    const int weight = ExtractOrDefault(scenario, "weight", 0);
    // The weight is tested first, so a weight below 1, or a missing one, is neither stored nor
    // reported. For weights 5 and then 7 under one id, 5 stays and the error is logged.
    if (weight >= 1 && !m_options.weightsOfChoiceConsumablesBots.TryAdd(id, weight))
        m_logger.Error("Scenario for consumable {} set several times", id);
}

void OptionsReader::ReadCatalogue(const Json& section) {
    m_unitsDB.Initialize(section, m_logger);
}

void OptionsReader::ReadMatchmaker(const Json& section) {
    const Json& rules = section["rules"];
    // Without a list the rules of an earlier load stay in force and the load goes on.
    if (!rules.IsArray()) return m_logger.Error("No matchmaker rules loaded!");
    // Cleared only once the new list is known to be there, so that a repeated load replaces the
    // rules instead of adding to them.
    m_options.matchmakerRules.clear();
    for (const Json& rule : rules.Items()) m_options.matchmakerRules.push_back(MatchmakerRule::FromDictionary(rule));
}

void OptionsReader::ReadTournament(const Json& section) {
    // The section is kept whole as JSON, and the end time is taken out of it as well.
    m_options.tournamentAwards = section;
    m_options.weeklyTournamentEndTime = ExtractOrDefault<std::int64_t>(section, "endTime");
}

void OptionsReader::ReadProductions(const Json& section) {
    for (const Json& record : Records(section["productions"])) {
        // A kind that cannot be made gives null and is left out, so it does not cost the other
        // records.
        if (const auto production = MakeProduction(record, m_unitsDB, m_logger))
            m_options.individualProduction.Set(production->id, production);
    }
}

void OptionsReader::ReadChat(const Json& section) {
    Extract(section, "minAccessLevel", m_options.chatMinAccessLevel);
    Extract(section, "minComplainLevel", m_options.chatMinComplainLevel);
    Extract(section, "isComplaintsEnabled", m_options.chatIsComplaintsEnabled);
    Extract(section, "moderatorAvailableBanTime", m_options.chatModeratorAvailableBanTime);
}

void OptionsReader::ReadClanSettings(const Json& section) {
    // A new object takes the place of the old one, so whoever still holds the earlier pointer
    // keeps the earlier settings.
    m_options.clanSettings = std::make_shared<ClanSettings>(section);
}

void OptionsReader::ReadClanAwards(const Json& section) {
    m_options.clans = std::make_shared<Clans>();
    m_options.clans->SetAwards(section);
}

void OptionsReader::ReadMaps(const Json& section) {
    for (const Json& record : section.Items()) {
        BKMapInfo map;
        // All three fields are required. One incomplete map ends the load, with the maps before it
        // already in the list.
        Expect(Extract(record, "mapId", map.id) && Extract(record, "mapLevel", map.level) &&
                   Extract(record, "isEnabled", map.enabled),
               "a whole map", record);
        m_options.mapsList.push_back(map);
    }
}

void OptionsReader::ReadGameOffers(const Json& section) {
    // The offer's id is the member's key, not a field inside the offer.
    for (const auto& [id, offer] : section["games"].Members()) {
        m_options.gamesOffers.push_back({id, ExtractOrDefault(offer, "enabled", false), Text(offer, "displayName"),
                                         Text(offer, "bundleId"), Text(offer, "url"), Price::FromDictionary(offer["price"])});
    }
}

void OptionsReader::ReadRealtime(const Json& section) {
    constexpr float kLeastKeepAlive = 0.15f;
    constexpr std::string_view kProtocols[] = {"Udp", "Tcp", "WebSocket", "WebSocketSecure"};
    // The match is exact, so "udp" or an empty text leaves the protocol as it was.
    if (const std::string protocol = Text(section, "protocol"); std::ranges::count(kProtocols, protocol) > 0)
        m_options.connectionProtocol = protocol;
    // Set before the early return, so that a section that forbids background connections still
    // resets the time to the least value.
    m_options.keepAliveInBackground = kLeastKeepAlive;
    if (!ExtractOrDefault(section, "allowBackgroundConnection", false)) return;
    // The server can lengthen the time but not go below the least: 0.05 or a missing key gives
    // 0.15, and 60 stays 60. The pause count is read only on this path.
    m_options.keepAliveInBackground = std::max(ExtractOrDefault(section, "backgroundTimeout", 0.0f), kLeastKeepAlive);
    Extract(section, "battlePausesCountAllowed", m_options.battlePausesCountAllowed);
}

// Only the presence of the section is reported; its content is not read.
void OptionsReader::WarnOfVipDiscounts(const Json&) {
    m_logger.Warning("Options Contains VIPDiscounts!");
}

void OptionsReader::ReadDailyTasks(const Json& section) {
    Extract(section, "freeReplaces", m_options.dailyTasksFreeReplaces);
}

void OptionsReader::ReadSpecialOffers(const Json& section) {
    Extract(section, "isEnabled", m_options.isSpecialOffersEnabled);
    Extract(section, "maxOffersToShow", m_options.maxOffersToShow);
}

// The caller names the JSON kind that its ids are written in. Items of another kind are dropped
// silently, and those of the right kind that do not convert are logged. With IsString, ["12", 7,
// "x"] gives 12, passes over 7 and logs "x".
std::vector<int> OptionsReader::ReadSlotIds(const Json& list, bool (Json::*isOfKind)() const) const {
    std::vector<int> ids;
    for (const Json& item : list.Items()) {
        if (!(item.*isOfKind)()) continue;
        if (const auto id = Convert<int>(item)) {
            ids.push_back(*id);
        } else {
            m_logger.Error("{} is no slot id", item.Dump());
        }
    }
    return ids;
}

void OptionsReader::LoadConsumableSlotIdsBySlotType(const Json& table) {
    // Returning here leaves the main data's earlier table untouched.
    if (table.Members().empty()) return m_logger.Error("slotIdsBySlotTypeJsonDict is null or empty.");
    OrderedMap<EntityType, std::vector<int>> slots;
    for (const auto& [name, list] : table.Members()) {
        const auto type = ParseEnum<EntityType>(name);
        if (!type) m_logger.Error("{} is not a member of the {} enumeration.", name, "EntityType");
        // The test for a missing value comes first because the last one dereferences it. None and
        // values outside the enumeration are skipped without a message.
        if (!type || type == EntityType::None || !IsDefined(*type)) continue;
        if (!list.IsArray()) m_logger.Error("Value has a wrong type");
        // The entry is created with its first id, so a type whose list yields no ids is absent
        // from the table.
        for (const int id : ReadSlotIds(list, &Json::IsInt)) slots[*type].push_back(id);
    }
    m_mainData.SetConsumableSlotIdsBySlotType(std::move(slots));
}

void OptionsReader::LoadCoUnitSlotIdsByClass(const Json& table) {
    if (table.Members().empty()) return m_logger.Error("coUnitsIdsByClassJsonDict is null or empty.");
    OrderedMap<int, std::vector<int>> slots;
    for (const auto& [name, list] : table.Members()) {
        // Checked before the name, so a value that is no list is logged and skipped even when its
        // name is no number.
        if (!list.IsArray()) {
            m_logger.Error("value has a wrong type");
            continue;
        }
        const auto weaponClass = ParseInt(name);
        // A name that is no number throws. The table is handed over only after the loop, so the
        // main data then keeps its earlier one.
        Expect(weaponClass.has_value(), "a weapon class", name);
        // Ids are written as strings in this table, but as whole numbers in the consumables' one.
        for (const int id : ReadSlotIds(list, &Json::IsString)) slots[*weaponClass].push_back(id);
    }
    m_mainData.SetCoUnitSlotIdsByClassID(std::move(slots));
}

}  // namespace Orv
