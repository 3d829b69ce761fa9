/*
 * Indexes the addresses of another locator by their leading number and answers id keys from that
 * index. The index is built once, in the constructor, so addresses added later are not found by
 * id.
 */
#include "game/server_link/assets/by_int_key_resource_locator.h"

#include "engine/core/text.h"

namespace AssetManagment {

using namespace Engine;

ByIntKeyResourceLocator::ByIntKeyResourceLocator(AssetLocator& wrapped) : m_wrapped(wrapped) {
    for (const std::string& address : wrapped.Keys()) {
        // Without an underscore the whole address is parsed; one whose first part is no integer is
        // left out.
        if (const auto id = ParseInt(address.substr(0, address.find('_')))) m_keysById[*id].push_back(address);
    }
}

AssetLocations ByIntKeyResourceLocator::Locate(const AssetKey& key, const AssetType& type) {
    const int* id = std::get_if<int>(&key.value);
    if (!id) return {};
    // Several addresses can share an id; the first that holds the wanted type wins, in the order
    // of the wrapped locator's keys.
    for (const std::string& address : GetKeysForID(*id)) {
        if (AssetLocations found = m_wrapped.Locate(address, type); !found.empty()) return found;
    }
    return {};
}

std::vector<std::string> ByIntKeyResourceLocator::GetKeysForID(int id) const {
    const auto entry = m_keysById.find(id);
    return entry == m_keysById.end() ? std::vector<std::string>() : entry->second;
}

}  // namespace AssetManagment
