#include "backend/routes/bank.h"

#include <algorithm>

#include "backend/routes/production.h"
#include "backend/rules/catalogue.h"
#include "backend/rules/passing_time.h"
#include "backend/rules/sales.h"
#include "backend/rules/wallet.h"
#include "engine/core/crypto.h"

namespace Backend {
namespace {

const Json& RequestedProduct(const Call& call, bool isForCash) {
    const Json* product = FindBy(Option(call, "DonateCatalog"), "id", call.form.Text("productCode"));
    Require(product && (*product)["isActive"].AsBool() && (*product)["forCash"].AsBool() == isForCash,
            Error::BillingWrongPayment);
    return *product;
}

void ExtendVip(Call& call, const Json& product) {
    if (product["vipSeconds"].AsInt() <= 0) return;
    const std::int64_t extraDays = RunningOffer(call, "VIPOffers", product["id"])["durationDiff"].AsInt();
    Json& expiry = call.Me().profile["VipExpiration"];
    expiry = std::max(expiry.AsInt64(), call.Now()) + product["vipSeconds"].AsInt() + extraDays * kSecondsPerDay;
}

/// A pack that shows a bonus pays it on top, in the currency of its last price, as its card says; a sale's amount stands
/// in for the pack's whole contents.
void EarnBonus(Call& call, const Json& product) {
    const Json& prices = product["prices"];
    if (!product["showBonusPrice"].AsBool() || !prices.IsArray() || prices.Items().empty()) return;
    const std::int64_t bonus = product["bonusPrice"].AsInt64();
    if (bonus > 0) Earn(call.Me(), {prices.Items().back()["currency"].AsString(), bonus});
}

void Deliver(Call& call, const Json& product) {
    CatchUp(call);
    const Json& offer = RunningOffer(call, "BankOffers", product["id"]);
    const Json contents = offer.IsObject() ? Json::Array({offer["price"]}) : product["prices"];
    for (const Json& content : contents.Items()) Earn(call.Me(), Money::From(content));
    if (!offer.IsObject()) EarnBonus(call, product);
    ExtendVip(call, product);
    OpenMineOf(call, product["id"].AsString());
}

/// What the stand-in store calls itself in its receipts.
constexpr auto kLocalStore = "Local";

std::string IssuedDeed(std::string_view transaction, std::string_view product) {
    return fmt::format("issued/{}/{}", transaction, product);
}

/// The transaction of a receipt that this server issued to the caller for the product named, as its stand-in store writes
/// them; none for any other text.
std::optional<std::string> IssuedTransaction(Call& call, const std::string& receipt, const std::string& product) {
    const auto outer = Json::Parse(receipt);
    if (!outer || !outer->IsObject() || (*outer)["Store"].AsString() != kLocalStore) return std::nullopt;
    const std::string transaction = (*outer)["TransactionID"].AsString();
    const auto payload = Json::Parse((*outer)["Payload"].AsString());
    const auto order = payload && payload->IsObject() ? Json::Parse((*payload)["json"].AsString()) : std::nullopt;
    if (!order || !order->IsObject() || (*order)["orderId"].AsString() != transaction ||
        (*order)["productId"].AsString() != product)
        return std::nullopt;
    const bool isIssued =
        call.Db()
            .FirstRow("SELECT 1 FROM deeds WHERE player_id = ? AND deed = ?", {call.Me().id, IssuedDeed(transaction, product)})
            .has_value();
    return isIssued ? std::optional(transaction) : std::nullopt;
}

const Json& SoldForCash(Call& call, const Json& kit) {
    return kit.IsObject() ? kit["innap"] : RequestedProduct(call, true);
}

}  // namespace

void IssueLocalReceipt(Call& call) {
    CatchUp(call);
    const std::string& product = call.form.Text("productCode");
    SoldForCash(call, RunningKit(call, product));
    // Shaped like a store's receipt, so that what reads receipts reads this one: the order in "json". The store takes no
    // money, so the server's own record of what it issued stands for the store's signature.
    const std::string transaction = Engine::RandomToken();
    call.FirstTime(IssuedDeed(transaction, product));
    const Json order = Json::Object({{"orderId", Json(transaction)}, {"productId", Json(product)}});
    const Json payload = Json::Object({{"json", Json(order.Dump())}, {"signature", Json("local")}});
    call.answer["receipt"] =
        Json::Object({{"Store", Json(kLocalStore)}, {"TransactionID", Json(transaction)}, {"Payload", Json(payload.Dump())}})
            .Dump();
}

void BuyBankProduct(Call& call) {
    const Json& product = RequestedProduct(call, false);
    Pay(call.Me(), Money::From(product["price"]));
    Deliver(call, product);
}

void CreditStorePurchase(Call& call) {
    CatchUp(call);
    const Json kit = RunningKit(call, call.form.Text("productCode"));
    const Json& product = SoldForCash(call, kit);
    const auto transaction = IssuedTransaction(call, call.form.Text("receipt"), call.form.Text("productCode"));
    Require(transaction.has_value(), Error::BillingWrongPayment);
    // Once for each transaction, however its receipt is spaced; a receipt credited under its text before is kept so too.
    const bool isNewText = call.FirstTime("receipt/" + call.form.Text("receipt"));
    if (!call.FirstTime("credited/" + *transaction) || !isNewText) return;
    kit.IsObject() ? DeliverKit(call, kit) : Deliver(call, product);
}

}  // namespace Backend
