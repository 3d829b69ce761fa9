/*
 * Reads and writes the bots' choices as room properties. A change reads the whole property, edits
 * the copy and sends it back whole. Single items are a map by bot id; lists go through Ledger,
 * which finds a bot's run by adding up the lengths before it.
 */
#include "game/bots/roster/items_of_bots_in_room.h"

#include "engine/rooms/room_client.h"
#include "engine/rooms/value_codec.h"
#include "game/foundation/prelude.h"

namespace Orv::ItemsOfBotsInRoom {
namespace {

// A missing property, or one of another type, reads as an empty value.
template <class T>
T Read(std::string_view key) {
    const Value property = Rooms().RoomProperty(key);
    const T* stored = property.Find<T>();
    return stored ? *stored : T();
}

/// A copy of both properties.
struct Ledger {
    explicit Ledger(Runs runs) : keys(runs), counts(Read<IntMap>(runs.counterKey)), items(Read<std::vector<int>>(runs.listKey)) {}

    /// Any peer may have written the counts, so the run is held inside the list.
    std::span<int> RunOf(int botId) {
        // With lengths 2 and 3 but only 4 items, the second run is cut to 2. An unknown bot gets
        // an empty run after all counted ones, where Save then inserts.
        std::span rest(items);
        for (const auto& [id, count] : counts) {
            const auto run = rest.first(static_cast<size_t>(Clamp(count, 0, static_cast<int>(rest.size()))));
            if (id == botId) return run;
            rest = rest.subspan(run.size());
        }
        return rest.first(0);
    }

    std::vector<int>::iterator StartOf(std::span<int> run) { return items.begin() + (run.data() - items.data()); }

    void Write() const {
        if (Rooms().InRoom())
            Rooms().SetRoomProperties({{std::string(keys.counterKey), Box(counts)}, {std::string(keys.listKey), Box(items)}});
    }

    Runs keys;
    IntMap counts;
    std::vector<int> items;
};

}  // namespace

void Save(int botId, int itemId, std::string_view key) {
    auto table = Read<IntMap>(key);
    table[botId] = itemId;
    if (Rooms().InRoom()) Rooms().SetRoomProperty(key, Box(table));
}

std::optional<int> Get(int botId, std::string_view key) {
    const auto table = Read<IntMap>(key);
    const int* item = table.Find(botId);
    return item ? std::optional(*item) : std::nullopt;
}

void Save(int botId, const std::vector<int>& items, Runs runs) {
    Ledger ledger(runs);
    const auto run = ledger.RunOf(botId);
    // The length comes from the run as found, so a stored count that was too large is put right
    // here.
    ledger.counts[botId] = static_cast<int>(run.size() + items.size());
    ledger.items.insert(ledger.StartOf(run) + std::ssize(run), items.begin(), items.end());
    ledger.Write();
}

void Clear(int botId, Runs runs) {
    Ledger ledger(runs);
    const auto run = ledger.RunOf(botId);
    // The entry stays with length 0, and the runs after it still line up once the items are
    // erased.
    ledger.counts[botId] = 0;
    ledger.items.erase(ledger.StartOf(run), ledger.StartOf(run) + std::ssize(run));
    ledger.Write();
}

std::optional<std::vector<int>> Get(int botId, Runs runs) {
    Ledger ledger(runs);
    const auto run = ledger.RunOf(botId);
    if (ledger.StartOf(run) == ledger.items.end()) return std::nullopt;
    return std::vector(run.begin(), run.end());
}

}  // namespace Orv::ItemsOfBotsInRoom
