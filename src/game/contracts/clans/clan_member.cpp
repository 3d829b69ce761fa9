/*
 * Builds clan members and treasury payments from server records, and draws random presentation
 * values for some of the gaps. Numbers count as gaps when they are -1, names when they are empty.
 */
#include "game/contracts/clans/clan_member.h"

#include "engine/core/random.h"
#include "game/foundation/json/extract.h"

namespace Orv {
namespace {

int Draw(int count) {
    return Random::Presentation().Range(0, count);
}

/// A number that the server sends as -1 is drawn below `limit`.
int ReadOrDraw(const Json& record, std::string_view key, int limit) {
    // A missing key reads as 0 and is kept; an explicit -1 is what triggers a draw.
    const int value = ExtractOrDefault(record, key, 0);
    return value == -1 ? Draw(limit) : value;
}

}  // namespace

ClanMember::ClanMember(const Json& record)
    : id(ExtractOrDefault(record, "id", 0)),
      name(ExtractOrDefault(record, "nickName", "")),
      country(ExtractOrDefault(record, "countryCode", "")),
      fee(ReadOrDraw(record, "fee", 100)),
      level(ReadOrDraw(record, "level", 20)),
      rank(ExtractOrDefault(record, "rank", ClanRank::None)),
      prize(GetPrice(record["prize"])),
      battleRating(ReadOrDraw(record, "battleRating", 1'000'000)),
      battleRatingPrev(ReadOrDraw(record, "battleRatingPrev", 1'000'000)),
      totalScore(ExtractOrDefault<std::int64_t>(record, "totalScore")),
      totalScorePrev(ExtractOrDefault<std::int64_t>(record, "totalScorePrev")) {
    if (name.empty()) name = fmt::format("Member {}", Draw(20));
}

MoneyTransfer::MoneyTransfer(const Json& record)
    : contributor(ExtractOrDefault(record, "nickName", "")),
      date(ExtractOrDefault(record, "time", 0)),
      value(GetPrice(record["price"])) {
    if (contributor.empty()) contributor = fmt::format("Player {}", 1 + Draw(20));
    // Here 0 marks the gap, so a missing time and a time sent as 0 are both replaced.
    if (date == 0) date = 1'020'304 + Draw(10'000);
    // Tests the record and not the parsed value, so a price object that amounts to zero stays as
    // sent. A drawn amount runs from 0 to 19,900 in steps of 100.
    if (!record["price"].IsObject())
        value = CurrencyValue(Draw(2) == 0 ? CurrencyType::Silver : CurrencyType::Gold, Draw(200) * 100);
}

}  // namespace Orv
