#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

class ILocalization;
class IMainData;
class JsonPrefs;

/// What a bot is called and where it claims to be from.
struct BotName {
    std::string name;
    std::string country;  ///< A country code in lower case.
};

/// Hands out the names of a battle's bots in turn.
class BotNames {
public:
    /// Reads the server's answer to the start report. What is wrong with it is logged, and leaves the list short.
    BotNames(const JsonPrefs& answer, IMainData& mainData);
    BotNames(std::vector<BotName> names, IMainData& mainData, bool forTutor);
    static BotNames GetDummyNames(const ILocalization& localization, IMainData& mainData);

    /// The next name that is free, or a made-up one when none is.
    BotName GetName(bool uniqueForBattle);
    bool CheckBotNameForUnique(std::string_view name) const;

private:
    std::vector<BotName> m_names;
    IMainData* m_mainData;
    bool m_forTutor = false;
};

}  // namespace Orv
