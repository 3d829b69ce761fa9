#pragma once

#include <concepts>
#include <functional>
#include <ranges>
#include <vector>

#include "engine/catalog/load_handle.h"
#include "game/server_link/assets/addressable_label.h"

/// Chains, groups and releases the handles of the asset catalogue.
namespace AssetManagment::AddressablesExtension {

Engine::LoadHandle Chain(Engine::LoadHandle first, std::function<Engine::LoadHandle()> startSecond);

/// Calls `next` with `handle` once that has ended, however it ended, and then follows the handle that `next` gives. The chain
/// owns both; releasing it early keeps `next` from being called.
template <std::derived_from<Engine::LoadHandle> First, std::invocable<const First&> Next>
auto DoNext(const First& handle, Next next) {
    using Second = std::invoke_result_t<Next, const First&>;
    return Second(Chain(handle, [handle, next = std::move(next)]() mutable -> Engine::LoadHandle { return next(handle); }));
}

/// One handle for several. With `autoRelease` the group and its members are released when it completes; with
/// `removeOnlyOperation` only the group is, and the members stay the caller's. With neither, the caller releases the group.
Engine::GroupHandle DoGroup(std::vector<Engine::LoadHandle> handles, bool autoRelease, bool removeOnlyOperation);

template <class R>
Engine::GroupHandle DoGroup(const std::vector<Engine::Loading<R>>& handles, bool autoRelease, bool removeOnlyOperation) {
    return DoGroup(std::vector<Engine::LoadHandle>(handles.begin(), handles.end()), autoRelease, removeOnlyOperation);
}

inline void Release(const Engine::LoadHandle& handle) {
    handle.Release();
}

void Release(const std::ranges::range auto& handles) {
    for (const Engine::LoadHandle& handle : handles) handle.Release();
}

}  // namespace AssetManagment::AddressablesExtension
