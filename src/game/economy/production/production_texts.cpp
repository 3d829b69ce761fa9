/*
 * Builds the texts and icon names of productions from their data and the localized strings. The
 * functions keep no state, so cards and detail views can call them in any order.
 */
#include "game/economy/production/production_texts.h"

#include "game/contracts/game_data/i_entity.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/helpers/text_helpers.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_format.h"

namespace Orv {

namespace ProductionTexts {

std::string White(std::string_view text) {
    return fmt::format("<color=white>{}</color>", text);
}

std::string Capitalized(std::string_view text) {
    // Lowered first, so that "GOLD" becomes "Gold".
    return ExtensionMethods::FirstLetterToUpper(ToLower(text));
}

std::string Duration(std::int64_t seconds, int units, bool showZeros) {
    return KelTools::GetTimeString(ToInt(double(seconds)), units, false, showZeros);
}

// The order is fixed as experience, gold, silver. Currencies with a zero amount are left out, and
// a price with none of the three gives an empty string.
std::string PriceWords(const Currency& price) {
    std::vector<std::string> words;
    for (const CurrencyType type : {CurrencyType::Exp, CurrencyType::Gold, CurrencyType::Silver}) {
        if (price[type].Amount() != 0) words.push_back(ToLower(KelGUI::Localize("UI_" + EnumName(type))));
    }
    return Join(words, ", ");
}

std::string Composition(const BuffProduction& bonus) {
    std::vector<std::string> rows;
    rows.reserve(bonus.descriptions.size());
    // A row with value 15 ends in a white "+15%"; a row with value 0 shows its name without a
    // number.
    for (const DescriptionRow& row : bonus.descriptions)
        rows.push_back(KelGUI::Localize(row.key) + " " + (row.value != 0 ? White(fmt::format("+{}%", row.value)) : ""));
    return Join(rows, ", ");
}

std::string MineNameKey(const CurrencyMineProduction& mine) {
    return fmt::format("UI_ItemProduction_{}_CurrencyMine_{}", mine.currency.Type(),
                       ExtensionMethods::FirstLetterToUpper(mine.clientName));
}

std::string MineIcon(const CurrencyMineProduction& mine) {
    return "icon_mine" + ToLower(EnumName(mine.currency.Type()));
}

// The reference is to the entity that the UI lists, not to a copy, so it must not outlive that
// entity.
const IUIEntity& ProducedConsumable(const ConsumableProduction& production, IUI& ui) {
    for (const IUIEntity* consumable : ui.Consumables()) {
        if (consumable->ID() == production.consumId) return *consumable;
    }
    throw std::runtime_error("Расходка не найдена");
}

}  // namespace ProductionTexts

}  // namespace Orv
