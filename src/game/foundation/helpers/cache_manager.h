#pragma once

#include <string>

#include "engine/core/bytes.h"

/// Keeps bytes in the key-value store until they expire.
namespace Orv::CacheManager {

inline constexpr int kDefaultStorageHours = 24;

/// Refuses, with an error in the log, a key that the store already holds.
void Add(const std::string& key, Engine::ByteSpan data, int storageDuration = kDefaultStorageHours);
/// Whether there is an entry that has not expired. One that has is removed.
bool Check(const std::string& key);
/// Whatever the expiry; empty for a missing key.
Engine::Bytes Get(const std::string& key);
void Delete(const std::string& key);
void ClearOutdatedCache();

}  // namespace Orv::CacheManager
