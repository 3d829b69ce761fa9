#pragma once

#include "game/contracts/game_data/i_localization.h"

namespace Engine {
class DataFolder;
}

namespace Orv {

/// One text key with its translations.
struct LocalizedItem {
    /// Whether the key or a translation contains the filter.
    bool Contains(std::string_view filter) const;
    /// Null when it has no text in that language.
    const std::string* GetValue(SystemLanguage language) const { return values.Find(language); }
    bool operator==(const LocalizedItem&) const = default;

    std::string key;
    OrderedMap<SystemLanguage, std::string> values;
};

/// Reads each language's folder of data/texts, whose files map keys to texts. Areas may repeat each other's lines; a key that
/// is given two texts in one language comes out twice.
std::vector<LocalizedItem> ReadLocalizedItems(const DataFolder& files, const OrderedMap<SystemLanguage, std::string>& folders);

/// The language of a locale such as "ru-RU" or "en_GB"; `Unknown` when there is none.
SystemLanguage LanguageOfLocale(std::string_view locale);
/// "ru" of "ru-RU".
std::string LanguageCodeOf(std::string_view locale);

}  // namespace Orv
