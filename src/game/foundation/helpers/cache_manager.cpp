/*
 * Keeps each value as Base64 text under its own key, and all expiry times in one JSON object under
 * a separate key of the same store. Adding and deleting read that index whole, change the copy and
 * write it back. Value and expiry belong together: an entry without an expiry time counts as
 * expired.
 */
#include "game/foundation/helpers/cache_manager.h"

#include "engine/core/clock.h"
#include "engine/core/crypto.h"
#include "engine/storage/key_value_store.h"
#include "game/foundation/json/extract.h"

namespace Orv::CacheManager {
namespace {

constexpr auto kIndexKey = "expirationData";
constexpr std::int64_t kSecondsPerHour = 3600;

std::int64_t Now() {
    return static_cast<std::int64_t>(Time::Wall());
}

/// Each key's expiry in Unix seconds.
Json ReadIndex(const KeyValueStore& store) {
    // Text that does not parse to a JSON object counts as an empty index, so the entries then look
    // expired.
    const auto index = Json::Parse(store.GetString(kIndexKey));
    return index && index->IsObject() ? *index : Json::Object();
}

void WriteIndex(KeyValueStore& store, const Json& index) {
    store.SetString(kIndexKey, index.Dump());
    store.Save();
}

}  // namespace

void Add(KeyValueStore& store, const std::string& key, ByteSpan data, int storageDuration) {
    if (store.HasKey(key)) {
        return Log::Error("The cache would overwrite the stored key '{}'. Fix duplicate keys, or call Check before adding.", key);
    }
    store.SetString(key, ToBase64(data));
    Json index = ReadIndex(store);
    // The constant is 64 bits wide, and so is the product: 24 hours add 86400 seconds.
    index[key] = Now() + storageDuration * kSecondsPerHour;
    WriteIndex(store, index);
}

bool Check(KeyValueStore& store, const std::string& key) {
    if (ExtractOrDefault<std::int64_t>(ReadIndex(store), key) > Now()) return true;
    // A key without an index entry lands here too and is deleted. When there is no index, deleting
    // just the key avoids writing an empty one.
    store.HasKey(kIndexKey) ? Delete(store, key) : store.DeleteKey(key);
    return false;
}

Bytes Get(const KeyValueStore& store, const std::string& key) {
    return FromBase64(store.GetString(key)).value_or(Bytes());
}

void Delete(KeyValueStore& store, const std::string& key) {
    store.DeleteKey(key);
    Json index = ReadIndex(store);
    index.Erase(key);
    WriteIndex(store, index);
}

void ClearOutdatedCache(KeyValueStore& store) {
    const Json index = ReadIndex(store);
    // Check may rewrite the stored index, so the loop walks its own copy.
    for (const auto& [key, expiry] : index.Members()) Check(store, key);
}

}  // namespace Orv::CacheManager
