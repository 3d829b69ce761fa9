/*
 * Builds calendar days from JSON and marks them as completed or current. A day first judges itself
 * by its number, and `DailyAwards::SetIndex` then overwrites both marks by list position.
 */
#include "game/contracts/profile/daily_bonus.h"

#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/foundation/json/extract.h"

namespace Orv {
namespace {

constexpr int kProvisionalToday = 3;

}  // namespace

DailyBonus::DailyBonus(const Json& record)
    : m_day(ExtractOrDefault(record, "day", 0)),
      m_currency(record["price"].IsObject() ? GetPrice(record["price"]) : CurrencyValue(CurrencyType::None, 0)),
      m_isCompleted(m_day < kProvisionalToday),
      m_isCurrent(m_day == kProvisionalToday) {}

SharedSprite DailyBonus::Sprite() const {
    return LoadSprite(m_spriteName);
}

void DailyBonus::SetSprite(int index) {
    m_spriteName = fmt::format("{}_package_{}", ToLower(EnumName(m_currency.Type())), index);
}

void DailyAwards::SetIndex(int index) {
    for (int position = 0; const auto& day : m_days) {
        day->SetCompleted(position < index);
        // The increment waits until here so that both marks use the same position.
        day->SetCurrent(position++ == index);
    }
}

}  // namespace Orv
