/*
 * Brings the start-up content to the device and tells the rest of the game how far it is.
 * `LoadingAsync` sets up the catalogue and starts `Load`, which waits for the label tables and the
 * game data, then downloads with a limited number of attempts. Success, or having nothing to
 * download, ends in `OnStartBundlesLoaded`; running out of attempts ends in a message box, with
 * `Loaded()` still false.
 */
#include "game/server_link/assets/asset_bundles_loader.h"

#include "engine/core/broker.h"
#include "engine/core/text.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/pre_loading_message.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/launch_settings.h"
#include "game/server_link/assets/asset_manager.h"
#include "game/server_link/http/i_server_list.h"

namespace Orv {
namespace {

constexpr auto kDefaultBundleLocation = "https://content.brakmoor.invalid/assets/brakmoor";
// Binary megabytes: 5242880 bytes are shown as 5.00.
constexpr float kByteToMegabyte = 1.0f / (1 << 20);
constexpr int kAttempts = 3;
constexpr float kProgressSeconds = 0.1f;
constexpr float kRetrySeconds = 1;

}  // namespace

void AssetBundlesLoader::Inject(Container& services) {
    services.Fill(m_serverList, m_gameData, m_ui, m_signalBus);
    m_cacheFolder = services.Get<LaunchSettings>().dataFolder / "content";
    m_world = &services.Get<World>();
}

void AssetBundlesLoader::OnFirstFrame() {
    // The two subscriptions run in opposite directions: this object listens to the server list,
    // and the UI listens to this object.
    m_serverList->AddSubscriber(*this);
    AddSubscriber(*m_ui);
}

void AssetBundlesLoader::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::ServerApproved) Event(Message::LayoutRequest, {KelWindow::Loader});
}

void AssetBundlesLoader::LoadingAsync(std::string newBundleLocation) {
    // Cache folder and address come before `Load`, whose downloads depend on both.
    m_world->Get<Catalog>().SetCacheFolder(m_cacheFolder);
    AssetManager::SetBundleLocation(newBundleLocation.empty() ? kDefaultBundleLocation : newBundleLocation);
    Start(Load());
}

Routine AssetBundlesLoader::Load() {
    co_await AssetManager::InitializeAsync();
    while (!m_gameData->Inited()) co_await RealSeconds(1);
    // This look-up relies on the label tables awaited above. With nothing filed under the label,
    // the only `PreLoading` sent is the final one.
    if (!AssetManager::IsAssetExist(AddressableLabel::LoadOnLaunch)) {
        OnStartBundlesLoaded();
        co_return;
    }
    Event(Message::PreLoading, Pack(PreLoadingMessage{.text = "Проверка ресурсов", .progress = 0}));
    co_await DownloadStartBundlesAsync();
}

Routine AssetBundlesLoader::DownloadStartBundlesAsync() {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Without auto-release the handle stays ours until the outcome is known, so each attempt
        // releases its own once.
        const LoadHandle download = AssetManager::DownloadAsync(AddressableLabel::LoadOnLaunch, false);
        // Content that is already complete skips the reports; a start fraction of 1 would also
        // make the divisor in `ReportProgress` zero.
        if (download.Download().Fraction() < 1) co_await ReportProgress(download);
        co_await download;
        download.Release();
        if (download.Succeeded()) {
            OnStartBundlesLoaded();
            co_return;
        }
        Log::Warning("[AssetBundleLoader] {}", download.Error());
        co_await Seconds(kRetrySeconds);
    }
    // Handed straight to the UI instead of being sent with `Event`, so other subscribers do not
    // get it.
    m_ui->Reaction(Message::MessageBox, Pack(MessageBoxMessage{.type = MessageBoxType::ServerDataError,
                                                               .title = "UI_MB_CriticalError",
                                                               .text = "UI_MB_NTPConnectionError",
                                                               .accept = "UI_Quit"}));
    Log::Error("Can't load bundles!");
}

// Takes the handle by value, so the coroutine holds its own copy while it is suspended. It returns
// when the download ends, whether or not it succeeded; the caller checks that.
Routine AssetBundlesLoader::ReportProgress(LoadHandle download) {
    // What was on the device before this attempt does not count.
    const float start = download.Download().Fraction();
    while (!download.IsDone()) {
        const DownloadStatus status = download.Download();
        const float megabytesLeft = static_cast<float>(status.totalBytes - status.downloadedBytes) * kByteToMegabyte;
        // Progress is rescaled to what this attempt has to fetch: starting at 0.25, a fraction of
        // 0.5 is reported as 0.25 / 0.75, about 0.33.
        Event(Message::PreLoading, Pack(PreLoadingMessage{.text = Format("Осталось скачать: {0:0.00} MB", megabytesLeft),
                                                          .progress = (status.Fraction() - start) / (1 - start)}));
        co_await Seconds(kProgressSeconds);
    }
}

void AssetBundlesLoader::OnStartBundlesLoaded() {
    // The signal precedes the flag, so a subscriber that runs during `Publish` still reads
    // `Loaded()` as false.
    m_signalBus->Publish(Signals::BundlesLoadedSignal{});
    m_isLoaded = true;
    Event(Message::PreLoading, Pack(PreLoadingMessage{.isDone = true, .progress = 1}));
}

}  // namespace Orv
