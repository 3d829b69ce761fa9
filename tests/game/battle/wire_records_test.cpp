/*
 * Pins the byte layout of three records against bytes written out by hand, and the checks that a
 * spawn order must pass. A record is serialised and compared with those bytes, then read back from
 * them, so that writer and reader cannot drift apart together. The player and unit records are
 * also read from every shorter prefix, which must throw. The player record is little-endian, the
 * other two big-endian.
 */
#include <gmock/gmock.h>

#include "engine/rooms/value_codec.h"
#include "game/battle/spawning/spawn_order.h"
#include "game/contracts/battle/player_data.h"
#include "game/realtime/connection/player_disconnect_info.h"

namespace Orv {
namespace {

// Tries the prefixes of 0 to body.size() - 1 bytes. The whole body is left out because it is the
// one length that must parse.
template <class Record>
void ExpectEveryCutRefused(const Bytes& body) {
    for (std::size_t size = 0; size < body.size(); ++size) {
        EXPECT_THROW(Record::Deserialize(ByteSpan(body).first(size)), MalformedBytes) << size;
    }
}

TEST(WireRecords, APlayerTravelsLittleEndian) {
    PlayerDetails ann{.id = 2,
                      .name = "Ann#1",
                      .level = 3,
                      .innerID = 0x0102,
                      .isVip = true,
                      .country = "RU",
                      .clanID = -1,
                      .clanBuff = 7,
                      .clanBuffLevel = 300,
                      .rank = ClanRank::Soldier,
                      .maxRespawns = 5};
    // clang-format off
    const Bytes body{2, 0, 0, 0,  3, 0, 0, 0,  2, 1, 0, 0,  255, 255, 255, 255,  7, 0, 0, 0,  5, 0, 0, 0,
                     4, 44,  0, 1, 0,  2, 'R', 'U',  0,  0,  5, 'A', 'n', 'n', '#', '1'};
    // clang-format on
    EXPECT_EQ(PlayerData(ann).Serialize(), body);

    // The buff level is sent as a single byte, so 300 arrives as 300 - 256 = 44 and the expected
    // details have to change before the comparison.
    ann.clanBuffLevel = 44;
    EXPECT_EQ(PlayerData::Deserialize(body)->Details(), ann);
    EXPECT_EQ(PlayerData(ann).NameSimple(), "Ann");
    ExpectEveryCutRefused<PlayerData>(body);
}

TEST(WireRecords, ALongNameTakesTwoBytesOfLength) {
    const PlayerData player({.name = std::string(200, 'a')});
    const Bytes body = player.Serialize();
    ASSERT_EQ(body.size(), 29 + 3 + 2 + 200);
    // The length goes out seven bits to a byte, low bits first: 200 is 72 + 128, so 72 with the
    // continuation bit gives 0xC8 and the remaining 128 gives 0x01.
    EXPECT_EQ(std::pair(body[32], body[33]), (std::pair<std::uint8_t, std::uint8_t>(0xC8, 0x01)));
    EXPECT_EQ(PlayerData::Deserialize(body)->Name(), player.Name());
}

TEST(WireRecords, ALoadoutTravelsBigEndian) {
    const UnitData unit{.playerId = 1,
                        .playerLevel = 2,
                        .maxArmor = 300,
                        .unitId = 4,
                        .movingSpeed = 1,
                        .turretSpeed = -2,
                        .newbie = true,
                        .socialPlatform = SocialPlatform::Apple,
                        .socialUID = "id",
                        .patternId = 6,
                        .decalId = 7,
                        .innerId = 8,
                        .mainWeaponID = 9,
                        .secondaryWeaponID = 10,
                        .knifeID = 11,
                        .weaponModules = {12, 13}};
    // clang-format off
    Bytes body{0, 0, 0, 1,  0, 0, 0, 2,  0, 0, 1, 44,  0, 0, 0, 4,  0x3F, 0x80, 0, 0,  0xC0, 0, 0, 0,  0, 1,  0, 5,
               0, 0, 0, 2, 'i', 'd',  0, 0, 0, 6,  0, 0, 0, 7,  0, 0, 0, 8,  0, 0, 0, 9,  0, 0, 0, 10,  0, 0, 0, 11,
               0, 0, 0, 2,  0, 0, 0, 12,  0, 0, 0, 13};
    // clang-format on
    EXPECT_EQ(unit.Serialize(), body);
    EXPECT_EQ(UnitData::Deserialize(body).Serialize(), body);
    // An empty string or list still carries its four-byte count, hence 24 + 4 + 4 + 24 + 4 = 60
    // bytes.
    EXPECT_EQ(UnitData().Serialize().size(), 60);
    ExpectEveryCutRefused<UnitData>(body);

    // Byte 25 is the low byte of the newbie flag, which follows six four-byte values. A 2 there
    // must not read as true.
    body[25] = 2;
    EXPECT_FALSE(UnitData::Deserialize(body).newbie);
}

TEST(WireRecords, ADropOutTravelsBigEndian) {
    const Bytes body{0, 0, 1, 2, 0x40, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ((PlayerDisconnectInfo{0x0102, 2, 1}).Serialize(), body);
    EXPECT_EQ(PlayerDisconnectInfo::Deserialize(body).Serialize(), body);
}

TEST(SpawnOrder, IsTakenOnlyWholeAndFromItsOwner) {
    constexpr int kSender = 3;
    constexpr int kRoomView = 6'000'001;
    constexpr int kOwnView = 7'000'001;
    // The list holds position, rotation, a flag, the boxed unit and, for a bot, a behaviour that
    // may be left out.
    const auto read = [](int viewId, ValueList data) {
        return SpawnOrder::Read(
            {kSender, SpawnOrder::InstantiateUnitEvent, ValueMap{{"oid", viewId}, {"data", std::move(data)}}});
    };
    const auto unitOf = [](int playerId) { return Box(UnitData{.playerId = playerId}); };
    const Vec3 at(1, 2, 3);

    EXPECT_EQ(read(kOwnView, {at, Quat(), true, unitOf(kSender)}).value().position, at);
    EXPECT_EQ(read(kRoomView, {at, Quat(), false, unitOf(900), 1}).value().botBehaviour, BotBehaviours::Fighter);
    EXPECT_EQ(read(kRoomView, {at, Quat(), false, unitOf(900)}).value().botBehaviour, BotBehaviours::Agressor);

    // Each refused order differs from an accepted one above in a single respect, so the refusal
    // can be put down to that one check.
    EXPECT_FALSE(read(kOwnView, {at, Quat(), true})) << "cut short";
    EXPECT_FALSE(read(kOwnView, {at, Quat(), true, unitOf(4)})) << "another player's unit";
    EXPECT_FALSE(read(kRoomView, {at, Quat(), false, unitOf(4)})) << "a player's unit passed off as a bot";
    EXPECT_FALSE(read(9'000'001, {at, Quat(), true, unitOf(kSender)})) << "another player's view";
}

}  // namespace
}  // namespace Orv
