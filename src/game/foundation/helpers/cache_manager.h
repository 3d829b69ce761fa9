#pragma once

#include <string>

#include "engine/core/bytes.h"

namespace Engine {
class KeyValueStore;
}  // namespace Engine

/// Keeps bytes in the key-value store that it is handed until they expire.
namespace Orv::CacheManager {

inline constexpr int kDefaultStorageHours = 24;

/// Refuses, with an error in the log, a key that the store already holds.
void Add(Engine::KeyValueStore& store, const std::string& key, Engine::ByteSpan data, int storageDuration = kDefaultStorageHours);
/// Whether there is an entry that has not expired. One that has is removed.
bool Check(Engine::KeyValueStore& store, const std::string& key);
/// Whatever the expiry; empty for a missing key.
Engine::Bytes Get(const Engine::KeyValueStore& store, const std::string& key);
void Delete(Engine::KeyValueStore& store, const std::string& key);
void ClearOutdatedCache(Engine::KeyValueStore& store);

}  // namespace Orv::CacheManager
