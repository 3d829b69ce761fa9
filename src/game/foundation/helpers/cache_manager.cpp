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
Json ReadIndex() {
    const auto index = Json::Parse(KeyValueStore::Current().GetString(kIndexKey));
    return index && index->IsObject() ? *index : Json::Object();
}

void WriteIndex(const Json& index) {
    KeyValueStore::Current().SetString(kIndexKey, index.Dump());
    KeyValueStore::Current().Save();
}

}  // namespace

void Add(const std::string& key, ByteSpan data, int storageDuration) {
    KeyValueStore& store = KeyValueStore::Current();
    if (store.HasKey(key)) {
        return Log::Error("The cache would overwrite the stored key '{}'. Fix duplicate keys, or call Check before adding.", key);
    }
    store.SetString(key, ToBase64(data));
    Json index = ReadIndex();
    index[key] = Now() + storageDuration * kSecondsPerHour;
    WriteIndex(index);
}

bool Check(const std::string& key) {
    if (ExtractOrDefault<std::int64_t>(ReadIndex(), key) > Now()) return true;
    KeyValueStore& store = KeyValueStore::Current();
    store.HasKey(kIndexKey) ? Delete(key) : store.DeleteKey(key);
    return false;
}

Bytes Get(const std::string& key) {
    return FromBase64(KeyValueStore::Current().GetString(key)).value_or(Bytes());
}

void Delete(const std::string& key) {
    KeyValueStore::Current().DeleteKey(key);
    Json index = ReadIndex();
    index.Erase(key);
    WriteIndex(index);
}

void ClearOutdatedCache() {
    const Json index = ReadIndex();
    for (const auto& [key, expiry] : index.Members()) Check(key);
}

}  // namespace Orv::CacheManager
