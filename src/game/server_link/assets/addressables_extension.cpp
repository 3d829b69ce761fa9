/*
 * Builds chained and grouped load handles, and settles who releases a group and its members.
 */
#include "game/server_link/assets/addressables_extension.h"

#include "game/server_link/assets/custom_chain_operation.h"

namespace AssetManagment::AddressablesExtension {

using namespace Engine;

LoadHandle Chain(LoadHandle first, std::function<LoadHandle()> startSecond) {
    return LoadHandle::Start(std::make_shared<CustomOperations::CustomChainOperation>(std::move(first), std::move(startSecond)));
}

GroupHandle DoGroup(std::vector<LoadHandle> handles, bool autoRelease, bool removeOnlyOperation) {
    if (removeOnlyOperation) {
        // A group gives up its members when it is released. The extra reference taken here offsets
        // that, and must be taken before `handles` is moved away below.
        for (const LoadHandle& member : handles) member.Acquire();
    }
    const GroupHandle group = GroupLoads(std::move(handles));
    if (autoRelease || removeOnlyOperation) group.ReleaseWhenDone();
    return group;
}

}  // namespace AssetManagment::AddressablesExtension
