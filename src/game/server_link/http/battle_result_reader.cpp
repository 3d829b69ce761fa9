/*
 * Turns the answer to the end report into the awards service's last result and, if there is one,
 * an advertising offer. Creating the reader clears both, so it has to be made when a battle
 * starts; `Load` then fills them when it ends.
 */
#include "game/server_link/http/battle_result_reader.h"

#include "game/contracts/battle/i_awards.h"
#include "game/contracts/social/i_advertising_controller.h"
#include "game/foundation/json/json_prefs.h"

namespace Http {

using namespace Orv;

BattleResult::BattleResult(IAwards& awards, IAdvertisingController& advertising)
    : m_awards(&awards), m_advertising(&advertising) {
    awards.LastServer() = {};
    advertising.advertisingData.reset();
}

void BattleResult::Load(const Json& answer, int battleId) const {
    const JsonPrefs prefs(answer);
    m_awards->LastServer() = {.battleID = battleId,
                              .award = GetAwardsFromList(prefs.ValueObjectList("result/award")),
                              .ammo = GetAwardsFromList(prefs.ValueObjectList("result/spend/ammo")),
                              .consumed = GetAwardsFromList(prefs.ValueObjectList("result/spend/consumables")),
                              .rating = CurrencyValue(CurrencyType::Rating, prefs.ValueInt("result/rating"))};
    // Without an offer in the answer nothing is written, and the advertising data stays as it was.
    if (const Json* offer = answer.Find("adsData")) m_advertising->advertisingData.emplace(*offer);
}

std::vector<CurrencyValue> BattleResult::GetAwardsFromList(const Json::ItemList& list) {
    std::vector<CurrencyValue> awards;
    for (const Json& item : list) {
        // An item without a currency or value gets the default instead of being dropped, so three
        // items give three entries.
        awards.emplace_back(ExtractOrDefault(item, "currency", CurrencyType::None), ExtractOrDefault<int>(item, "value"));
    }
    return awards;
}

}  // namespace Http
