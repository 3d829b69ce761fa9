#pragma once

#include "game/contracts/economy/production.h"

namespace Orv {

class IUI;
class IUIEntity;

/// The words and icons that a production's card and its detail view share.
namespace ProductionTexts {

std::string White(std::string_view text);
/// Only the first letter is a capital.
std::string Capitalized(std::string_view text);
std::string Duration(std::int64_t seconds, int units, bool showZeros = false);
/// "gold, silver": the currencies that a price is made of.
std::string PriceWords(const Currency& price);
/// The effects of a bonus, in one line.
std::string Composition(const BuffProduction& bonus);
std::string MineNameKey(const CurrencyMineProduction& mine);
std::string MineIcon(const CurrencyMineProduction& mine);
/// Throws when the catalogue lacks it.
const IUIEntity& ProducedConsumable(const ConsumableProduction& production, IUI& ui);

inline constexpr auto kAmmunitionIcon = "icon_ammunitiongold";

}  // namespace ProductionTexts

}  // namespace Orv
