#pragma once

#include "game/contracts/game_data/server_options.h"

namespace Orv {

class ILogger;
class IMainData;
class UnitsDB;

/// Reads the server's options, section by section, into the game-wide values and the catalogues.
class OptionsReader {
public:
    /// `platform` chooses among the ids of ad providers.
    OptionsReader(ServerOptions& options, UnitsDB& unitsDB, IMainData& mainData, const ILogger& logger, std::string platform)
        : m_options(options), m_unitsDB(unitsDB), m_mainData(mainData), m_logger(logger), m_platform(std::move(platform)) {}

    /// Stops, with an error in the log, at a mandatory section that is missing. Throws at a malformed one. What was read stays.
    bool Read(const Json& document);

private:
    enum class Presence { Mandatory, Logged, Optional };

    /// One member of the document. Unless it is optional, its reader runs also when it is missing.
    struct Section {
        const char* key;
        Presence presence;
        void (OptionsReader::*read)(const Json& section);
        const char* missingText = nullptr;  ///< Null for the usual one.
    };

    void ReadGameData(const Json& section);
    void ReadSocialSettings(const Json& section);
    void ReadSocialPlatforms(const Json& section);
    void ReadSmileKits(const Json& section) { m_options.smileKitPrices = section; }
    void ReadOffers(const Json& section);
    void ReadVideoAds(const Json& section);
    void ReadBots(const Json& section);
    void ReadBotScenario(const Json& scenario);
    void ReadCatalogue(const Json& section);
    void ReadMatchmaker(const Json& section);
    void ReadTournament(const Json& section);
    void ReadProductions(const Json& section);
    void ReadChat(const Json& section);
    void ReadClanSettings(const Json& section);
    void ReadClanAwards(const Json& section);
    void ReadMaps(const Json& section);
    void ReadInterstitialAds(const Json& section) { m_options.interstitialAds = section; }
    void ReadGameOffers(const Json& section);
    void ReadRealtime(const Json& section);
    void ReadAwards(const Json& section) { m_options.awards = section; }
    void WarnOfVipDiscounts(const Json& section);
    void ReadBankCatalogue(const Json& section) { m_options.products = section; }
    void ReadDailyTasks(const Json& section);
    void ReadSpecialOffers(const Json& section);
    void LoadConsumableSlotIdsBySlotType(const Json& table);
    void LoadCoUnitSlotIdsByClass(const Json& table);
    std::vector<int> ReadSlotIds(const Json& list, bool (Json::*isOfKind)() const) const;

    ServerOptions& m_options;
    UnitsDB& m_unitsDB;
    IMainData& m_mainData;
    const ILogger& m_logger;
    std::string m_platform;
};

}  // namespace Orv
