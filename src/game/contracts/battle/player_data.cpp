/*
 * Holds what a client knows of one player and turns the player's details into bytes and back.
 * `Serialize` and `Deserialize` form a pair: both list the fields in the same order and widths,
 * with no tags between them, so a change to one needs the same change in the other. The team,
 * chosen unit and statistics do not travel; a deserialized player starts with their defaults.
 */
#include "game/contracts/battle/player_data.h"

#include "engine/rooms/room_client.h"
#include "game/contracts/battle/unit_selected.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {
namespace {

constexpr std::uint8_t kMoreBytes = 0x80;
constexpr int kBitsPerByte = 7;
constexpr int kMaxLengthBytes = 5;

/// The byte count goes first, seven bits at a time.
void WriteText(ByteWriter& writer, std::string_view text) {
    std::size_t length = text.size();
    // The high bit says that more bytes follow. A length of 300 is written as 0xAC (its low seven
    // bits, 44, plus the flag) and then 0x02; `ReadText` gets back 44 + (2 << 7) = 300.
    for (; length >= kMoreBytes; length >>= kBitsPerByte)
        writer.Write<std::uint8_t>(static_cast<std::uint8_t>(length | kMoreBytes));
    writer.Write<std::uint8_t>(static_cast<std::uint8_t>(length));
    writer.WriteBytes(AsBytes(text));
}

std::string ReadText(ByteReader& reader) {
    std::size_t length = 0;
    // Five groups of seven bits cover any 32-bit length. A fifth byte that still has the high bit
    // set ends in the exception.
    for (int index = 0; index < kMaxLengthBytes; ++index) {
        const auto byte = reader.Read<std::uint8_t>();
        length |= static_cast<std::size_t>(byte & ~kMoreBytes) << (index * kBitsPerByte);
        if (byte < kMoreBytes) return std::string(AsText(reader.ReadBytes(length)));
    }
    throw MalformedBytes("The length of a text does not end");
}

}  // namespace

void PlayerData::Init(PlayerStats& gameStat) {
    // The team is copied as it is now, so it has to be assigned before this call, or the record
    // starts with -1.
    gameStat.TryAdd(ID(), {.playerID = ID(),
                           .team = m_team,
                           .level = m_details.level,
                           .nick = m_details.name,
                           .innerID = m_details.innerID,
                           .clanName = m_details.clanName});
    m_isMe = Rooms().LocalActor() == ID() && !IsBot();
}

std::string PlayerData::ClanRankImage() const {
    return fmt::format("ClanRank_{}", static_cast<int>(m_details.rank));
}

void PlayerData::SetChosen(const IUnitHangar& unit) {
    m_chosen = {unit.Name(), unit.UnitClass(), unit.LevelRequirement(), unit.IsPremium()};
}

void PlayerData::SetUnitData(const IUnitHangar& unit) {
    SetChosen(unit);
    // `m_currentUnitID` is not touched here; it changes only through `SetUnit`.
    Dispatcher::Send(EventId::UnitSelected, UnitSelected{.playerId = ID(), .unitId = unit.ID()}, EventTargetType::ToOthers);
}

void PlayerData::SetUnitBehavior(Handle<IUnitBehaviour> unit) {
    Log::Info("Setunit {}", unit == nullptr);
    m_currentUnit = std::move(unit);
    // Passing null clears the mark, so `IsDestroyed` then gives false. When the handle loses its
    // unit without this call, the mark stays and `IsDestroyed` gives true.
    m_hasHadUnit = m_currentUnit != nullptr;
    if (!m_currentUnit) return;
    if (const auto* entry = dynamic_cast<IUnitHangar*>(m_currentUnit->Data().unitBattle)) return SetChosen(*entry);
    m_chosen.name.clear();
}

bool PlayerData::IsDestroyed() const {
    return m_currentUnit ? m_currentUnit->IsDead() : m_hasHadUnit;
}

void PlayerData::ChangeStatisticItem(StatisticParameter parameter, int value, bool replace) {
    // An absent parameter counts as 0. The sum is made in double, where adding two ints cannot
    // overflow. With 5 stored, a value of 3 gives 8, or 3 with `replace`.
    m_statistics.Set(parameter, replace ? value : ToInt(static_cast<double>(GetStatisticItem(parameter)) + value));
}

Bytes PlayerData::Serialize() const {
    const PlayerDetails& own = m_details;
    ByteWriter writer(ByteOrder::little);
    for (int number : {own.id, own.level, own.innerID, own.clanID, own.clanBuff, own.maxRespawns})
        writer.Write<std::int32_t>(number);
    // These two take one byte each, so only values from 0 to 255 survive the trip.
    for (int number : {static_cast<int>(own.rank), own.clanBuffLevel})
        writer.Write<std::uint8_t>(static_cast<std::uint8_t>(number));
    for (bool flag : {own.clanIsVip, own.isVip, own.isBot}) writer.Write<bool>(flag);
    for (const auto* text : {&own.country, &own.clanName, &own.clanImage, &own.name}) WriteText(writer, *text);
    return writer.Take();
}

std::shared_ptr<PlayerData> PlayerData::Deserialize(ByteSpan bytes) {
    PlayerDetails read;
    ByteReader reader(bytes, ByteOrder::little);
    for (int* number : {&read.id, &read.level, &read.innerID, &read.clanID, &read.clanBuff, &read.maxRespawns}) {
        *number = reader.Read<std::int32_t>();
    }
    read.rank = static_cast<ClanRank>(reader.Read<std::uint8_t>());
    read.clanBuffLevel = reader.Read<std::uint8_t>();
    for (bool* flag : {&read.clanIsVip, &read.isVip, &read.isBot}) *flag = reader.Read<bool>();
    for (auto* text : {&read.country, &read.clanName, &read.clanImage, &read.name}) *text = ReadText(reader);
    return std::make_shared<PlayerData>(std::move(read));
}

}  // namespace Orv
