/*
 * Stores the text, cut to a fixed length, in the player's ledger on the first call; later calls
 * only clear the flag.
 */
#include "backend/routes/attribution.h"

#include "engine/core/text.h"

namespace Backend {
namespace {

constexpr int kLongestData = 4000;  ///< Characters.

}  // namespace

void KeepConversionData(Call& call) {
    Player& me = call.Me();
    if (!me.ledger.Contains("conversionData"))
        me.ledger["conversionData"] = Substring(call.form.Text("conversionData"), 0, kLongestData);
    me.profile["SendConversionAllowed"] = false;
}

}  // namespace Backend
