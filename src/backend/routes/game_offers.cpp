#include "backend/routes/game_offers.h"

#include "backend/rules/catalogue.h"
#include "backend/rules/wallet.h"
#include "backend/server/call.h"

namespace Backend {
namespace {

constexpr std::string_view kClicked = "Clicked";
constexpr std::string_view kInstalled = "Installed";

/// What follows the route's own part of the path.
std::string LastPart(const Call& call) {
    const auto slash = call.path.rfind('/');
    return slash == std::string::npos ? std::string() : call.path.substr(slash + 1);
}

const Json& Games(const Call& call) {
    return Option(call, "TamricOffer")["games"];
}

Json& OfferStatus(Player& player, const std::string& bundleId) {
    return player.profile["TamricOffers"][bundleId]["status"];
}

}  // namespace

void RecordOfferClick(Call& call) {
    const Json* offer = Games(call).Find(LastPart(call));
    Require(offer != nullptr);
    const std::string bundleId = (*offer)["bundleId"].AsString("");
    Player& me = call.Me();
    Json& status = OfferStatus(me, bundleId);
    if (status.AsString("") != kInstalled) status = std::string(kClicked);
}

void RewardOfferInstall(Call& call) {
    const std::string bundleId = LastPart(call);
    const Json* found = nullptr;
    for (const auto& [id, offer] : Games(call).Members())
        if (!bundleId.empty() && offer["bundleId"].AsString("") == bundleId) found = &offer;
    Require(found != nullptr);
    Player& me = call.Me();
    Json& status = OfferStatus(me, bundleId);
    if (status.AsString("") == kInstalled) return;
    // The offer pays for an install that it led to, where the player clicked it first; any other is only noted, so that the
    // client stops reporting it.
    const bool wasClicked = status.AsString("") == kClicked;
    status = std::string(kInstalled);
    if (wasClicked) Earn(me, Money::From((*found)["price"]));
}

}  // namespace Backend
