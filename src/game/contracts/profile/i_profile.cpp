/*
 * Works out the profile answers that depend on the game's options or the corrected clock, and
 * records finished tutorials.
 */
#include "game/contracts/profile/i_profile.h"

#include <algorithm>

#include "game/contracts/game_data/i_game_data.h"

namespace Orv {

CurrencyValue IProfile::ChangeNickPrice() const {
    Price price = IGameData::Options().changeNickPrice.value_or(Price{});
    // Only the amount is zeroed, so the price keeps its currency.
    if (!m_state.nickEntered) price.value = 0;
    return price.ToCurrencyValue();
}

bool IProfile::IsVip() const {
    return IGameData::CorrectedCurrentTimeStamp() < double(m_state.vipExpireTs);
}

int IProfile::VIPTime() const {
    return Decimal(double(m_state.vipExpireTs) - IGameData::CorrectedCurrentTimeStamp()).ToInt();
}

void IProfile::AccomplishTutorial(int id) {
    // Each id is recorded once, however often the tutorial is finished.
    if (!(std::ranges::find(m_state.accomplishedTutorials, id) != m_state.accomplishedTutorials.end()))
        m_state.accomplishedTutorials.push_back(id);
    // Runs even for an id already recorded, so the pending mark is cleared either way.
    if (id == kBattleTutorial) m_state.battleTutorialPending = false;
}

bool IProfile::ClanTutorialCompleted() const {
    return std::ranges::all_of(m_state.clanTutorials, std::identity());
}

}  // namespace Orv
