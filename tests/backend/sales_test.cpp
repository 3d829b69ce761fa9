/*
 * Checks when a sale runs and what a purchase then delivers, by moving the fixture's clock `now`
 * and going through the shop as a client does. A purchase takes two steps: a receipt is asked for
 * a product, then credited, and only the crediting pays. Amounts are read from the stored profile,
 * offers and notices from the answer to a save.
 */
#include "backend/rules/sales.h"

#include "backend/rules/catalogue.h"
#include "support/backend_fixture.h"

namespace Backend {
namespace {

constexpr double kFriday = 1'800'000'000;  ///< 08:00 UTC.
// 16 hours after kFriday (16 * 3,600 = 57,600), the midnight at which Saturday begins.
constexpr std::int64_t kFridayMidnight = 1'800'057'600;

class Sales : public BackendTest {
protected:
    Json Profile() { return client.Stored().profile; }
    std::string Receipt(const std::string& product) {
        return client.Post("/bank/receipt", {{"productCode", product}})["receipt"].AsString();
    }
    // Credits a receipt; `extra` carries request numbers for the tests that repeat a request.
    Json Credit(const std::string& product, const std::string& receipt, FormFields extra = {}) {
        extra.push_back({"productCode", product});
        extra.push_back({"receipt", receipt});
        return client.Post("/bank/credit", std::move(extra));
    }
    Json Saved() { return client.Post("/player/save", {{"data", "{}"}, {"lastTimestamp", "0"}})["profile"]["data"]; }
};

TEST(SaleEnd, RunsOnItsDaysUntilTheMidnightAfterTheLastOfThemInARow) {
    const Json weekend = *Json::Parse(R"({"days": [6, 7]})");
    const Json friday = *Json::Parse(R"({"days": [5]})");
    const Json always = *Json::Parse(R"({})");
    constexpr std::int64_t kDay = 86'400;
    // The midnight that ends Sunday, not the one that begins it.
    const std::int64_t sunday = kFridayMidnight + 2 * kDay;
    EXPECT_EQ(SaleEnd(weekend, kFriday), std::nullopt);
    // Saturday and Sunday follow each other, so on Saturday the end is already Sunday's midnight
    // and not Saturday's.
    EXPECT_EQ(SaleEnd(weekend, kFridayMidnight + 1), sunday);
    EXPECT_EQ(SaleEnd(weekend, sunday - 1), sunday);
    // The end itself is outside the sale: one second earlier it still runs.
    EXPECT_EQ(SaleEnd(weekend, sunday), std::nullopt);
    EXPECT_EQ(SaleEnd(friday, kFriday), kFridayMidnight);
    // Without a list of days the sale has no last day, so the week's end bounds it.
    EXPECT_EQ(SaleEnd(always, kFriday), sunday) << "the end of the week";
}

TEST_F(Sales, TheWeekendPackHoldsMoreOnlyAtTheWeekendAndTheOptionsSayUntilWhen) {
    EXPECT_EQ(client.Post("/options/load")["options"]["DiscountOfferItems"]["BankOffers"].Size(), 0u);
    Credit("gold_medium", Receipt("gold_medium"));
    EXPECT_EQ(Profile()["Gold"], 50 + 550 + 50) << "the pack with its bonus";

    // One o'clock on Saturday, when the weekend sale is on.
    now = kFridayMidnight + 3600;
    const Json sales = client.Post("/options/load")["options"]["DiscountOfferItems"]["BankOffers"];
    ASSERT_EQ(sales.Size(), 1u);
    EXPECT_EQ(sales[0]["endTime"], kFridayMidnight + 2 * 86'400);
    Credit("gold_medium", Receipt("gold_medium"));
    // 600 is what the first purchase paid, 550 and the bonus of 50. The second pays 800 flat, with
    // no bonus added.
    EXPECT_EQ(Profile()["Gold"], 50 + 600 + 800) << "the sale's amount stands for the whole pack";
}

TEST_F(Sales, AKitDeliversAllThatItHoldsOnceAndIsRefusedPastItsLimit) {
    now = kFridayMidnight + 3600;
    const Player before = client.Stored();
    EXPECT_EQ(Saved()["SpecialOffers"][0]["alreadyBuyOfTimes"], 0);

    const std::string receipt = Receipt("kit_scout");
    Credit("kit_scout", receipt, {{"requestNum", "1"}});
    // The same receipt again, as a client repeats a request whose answer was lost; the sums below
    // hold only if it delivers nothing more.
    Credit("kit_scout", receipt, {{"requestNum", "2"}, {"retryOf", "1"}});
    const Json profile = Profile();
    EXPECT_EQ(profile["Gold"], before.profile["Gold"].AsInt() + 150);
    EXPECT_EQ(profile["Silver"], before.profile["Silver"].AsInt() + 15'000);
    EXPECT_EQ(profile["Zerez"]["3"]["status"], 3);
    EXPECT_TRUE(ListHolds(profile["UnitsOrder"], 3));
    EXPECT_EQ(profile["TanksSlots"], before.profile["TanksSlots"].AsInt() + 1);
    EXPECT_EQ(profile["CoUnits"]["10008"]["status"], 3);
    EXPECT_EQ(profile["VipExpiration"], static_cast<std::int64_t>(now) + 3 * 86'400);
    EXPECT_EQ(profile["SpecialOffers"].Size(), 0u) << "it is sold out";

    // A new receipt is still given out for the sold-out kit; the limit is applied when it is
    // credited, and the gold stays as it was.
    EXPECT_EQ(client.Refusal("/bank/credit", {{"productCode", "kit_scout"}, {"receipt", Receipt("kit_scout")}}),
              Error::BillingWrongPayment);
    EXPECT_EQ(Profile()["Gold"], profile["Gold"]);
}

TEST_F(Sales, ANoticeComesAfterTheFirstDayAndNotOnceItIsAnswered) {
    // Saves anew at each call, so the notices are those due at the clock's present time.
    const auto notices = [&] { return Saved()["Notifications"]; };
    EXPECT_EQ(notices().Size(), 0u);
    now += 86'400;
    ASSERT_EQ(notices().Size(), 1u);
    EXPECT_EQ(notices()[0]["id"], 1);
    EXPECT_EQ(client.Refusal("/player/notification", {{"id", "1"}, {"button", "OK"}}), std::nullopt);
    EXPECT_EQ(notices().Size(), 0u);
    // Another day on, the answered notice must not come back as if it were new.
    now += 86'400;
    EXPECT_EQ(notices().Size(), 0u);
}

TEST_F(Sales, TheNoticesOfAWholeProfileAreToldOnceMoreByTheNextAnswersChanges) {
    Saved();
    now += 86'400;
    ASSERT_EQ(Saved()["Notifications"].Size(), 1u);
    // Asks for something unrelated to notices, so they can only come along as pending changes.
    // Each call is a new request: the first uses the change up and the second finds none.
    const auto told = [&] { return client.Post("/statistics/player", {{"playerId", "1"}})["profileChanges"]["Notifications"]; };
    EXPECT_EQ(told()[0]["id"], 1);
    EXPECT_TRUE(told().IsNull());
}

}  // namespace
}  // namespace Backend
