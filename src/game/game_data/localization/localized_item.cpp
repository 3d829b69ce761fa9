/*
 * Gathers the text files of all languages into one item per key, and maps locale names to
 * languages. Conflicting texts are not merged but appended as extra items, so that whoever builds
 * a table can report them.
 */
#include "game/game_data/localization/localized_item.h"

#include <algorithm>

#include "engine/assets/data_folder.h"

namespace Orv {

bool LocalizedItem::Contains(std::string_view filter) const {
    const auto matches = [filter](const std::string& text) { return Engine::Contains(text, filter); };
    return matches(key) || std::ranges::any_of(values.Values(), matches);
}

std::vector<LocalizedItem> ReadLocalizedItems(const DataFolder& files, const OrderedMap<SystemLanguage, std::string>& folders) {
    OrderedMap<std::string, LocalizedItem> firsts;
    std::vector<LocalizedItem> rivals;
    for (const auto& [language, folder] : folders) {
        for (const std::string& file : files.List("texts/" + folder)) {
            const Json texts = files.ReadJson(file);
            for (const auto& [key, text] : texts.Members()) {
                LocalizedItem& item = firsts[key];
                item.key = key;
                item.values.TryAdd(language, text.AsString());
                // TryAdd leaves an earlier text in place, so this compares the new text with the
                // first. A repeated "OK" is dropped; "Okay" after "OK" becomes a rival item
                // holding just that language.
                if (*item.GetValue(language) != text.AsString()) rivals.push_back({key, {{language, text.AsString()}}});
            }
        }
    }
    std::vector<LocalizedItem> items = firsts.Values();
    // Rivals go last because the table builder keeps the first text it meets.
    items.insert(items.end(), rivals.begin(), rivals.end());
    return items;
}

std::string LanguageCodeOf(std::string_view locale) {
    // Without a separator the search gives npos and the whole locale is kept, so "RU" becomes
    // "ru".
    return ToLower(locale.substr(0, locale.find_first_of("-_.")));
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    // Keys are lower case to match LanguageCodeOf. The region plays no part: "zh-TW" gives
    // Chinese, not ChineseTraditional.
    static const OrderedMap<std::string, SystemLanguage> kByCode = {
        {"ar", Arabic},  {"de", German},   {"en", English},   {"es", Spanish},    {"fr", French},
        {"it", Italian}, {"ja", Japanese}, {"ko", Korean},    {"pl", Polish},     {"pt", Portuguese},
        {"ru", Russian}, {"tr", Turkish},  {"uk", Ukrainian}, {"vi", Vietnamese}, {"zh", Chinese}};
    return kByCode.ValueOr(LanguageCodeOf(locale), Unknown);
}

}  // namespace Orv
