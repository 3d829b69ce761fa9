#include "backend/routes/bank.h"

#include <algorithm>

#include "backend/routes/production.h"
#include "backend/rules/catalogue.h"
#include "backend/rules/passing_time.h"
#include "backend/rules/sales.h"
#include "backend/rules/wallet.h"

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

void Deliver(Call& call, const Json& product) {
    CatchUp(call);
    const Json& offer = RunningOffer(call, "BankOffers", product["id"]);
    const Json contents = offer.IsObject() ? Json::Array({offer["price"]}) : product["prices"];
    for (const Json& content : contents.Items()) Earn(call.Me(), Money::From(content));
    ExtendVip(call, product);
    OpenMineOf(call, product["id"].AsString());
}

}  // namespace

void BuyBankProduct(Call& call) {
    const Json& product = RequestedProduct(call, false);
    Pay(call.Me(), Money::From(product["price"]));
    Deliver(call, product);
}

void CreditStorePurchase(Call& call) {
    CatchUp(call);
    const Json kit = RunningKit(call, call.form.Text("productCode"));
    const Json& product = kit.IsObject() ? kit["innap"] : RequestedProduct(call, true);
    if (!call.FirstTime("receipt/" + call.form.Text("receipt"))) return;
    kit.IsObject() ? DeliverKit(call, kit) : Deliver(call, product);
}

}  // namespace Backend
