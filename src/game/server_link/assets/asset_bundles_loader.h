/*
 * Declares the loader of the start-up content, whose public call starts a chain of private
 * coroutines that share the injected services and one loaded flag.
 */
#pragma once

#include <filesystem>

#include "engine/catalog/load_handle.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/server_link/assets/i_asset_bundles_loader.h"

namespace Engine {
class Broker;
}

namespace Engine {
class World;
}  // namespace Engine

namespace Orv {

class IGameData;
class IServerList;
class IUI;

/// Downloads whatever is filed under `LoadOnLaunch`, and asks for the loader window once a server is approved.
class AssetBundlesLoader final : public MonoSenderBase, public IAssetBundlesLoader {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    void LoadingAsync(std::string newBundleLocation) override;
    bool Loaded() const override { return m_isLoaded; }

private:
    void OnFirstFrame() override;

    Routine Load();
    Routine DownloadStartBundlesAsync();
    // Runs only while its download does; `DownloadStartBundlesAsync` awaits it and then judges the
    // result.
    Routine ReportProgress(LoadHandle download);
    void OnStartBundlesLoaded();

    // Set in `OnStartBundlesLoaded` and never cleared, so it stays true during a repeated
    // `LoadingAsync`.
    bool m_isLoaded = false;
    std::filesystem::path m_cacheFolder;
    // This and the pointers below are null until `Inject`, which must therefore come before
    // `LoadingAsync`.
    IServerList* m_serverList = nullptr;
    IGameData* m_gameData = nullptr;
    IUI* m_ui = nullptr;
    Broker* m_signalBus = nullptr;
    Engine::World* m_world = nullptr;
};

}  // namespace Orv
