#include "app/app.h"

#include <chrono>
#include <random>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/project_installer.h"
#include "app/register_classes.h"
#include "backend/battle/battle_witness.h"
#include "backend/game_server.h"
#include "backend/server/machine_guest.h"
#include "engine/assets/checkout.h"
#include "engine/audio/audio.h"
#include "engine/core/crash_keeper.h"
#include "engine/core/crypto.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/http/http_client.h"
#include "engine/http/url.h"
#include "engine/inject/container.h"
#include "engine/inject/scene_loader.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/rooms/local_link.h"
#include "engine/rooms/room_client.h"
#include "engine/rooms/udp_link.h"
#include "engine/storage/database.h"
#include "engine/storage/key_value_store.h"
#include "engine/window/window.h"
#include "game/foundation/launch_settings.h"

namespace Orv {

using namespace Engine;

namespace {

constexpr double kLastRequestsSeconds = 0.5;

std::string FindData() {
    const auto folder = CheckoutFolder() / "data";
    if (!std::filesystem::exists(folder / "layers.json"))
        throw std::runtime_error("The game's data is missing from " + folder.string());
    return folder;
}

void MakeDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A full or protected disk is told of in the window, once a file cannot be opened.
    using enum std::errc;
    if (error == no_space_on_device || error == read_only_file_system || error == permission_denied) return;
    if (!error) return;
    throw std::runtime_error(
        fmt::format("Cannot use the folder {}: {}. Name another folder for the profile and the settings with --data-dir, such as "
                    "--data-dir ~/brakmoor-profile: one that does not exist yet, or a folder of yours.",
                    folder.string(), error.message()));
}

/// The game's threads allocate from the one heap that its main thread uses. Each thread would otherwise get a heap of its own,
/// which keeps the room of what it once held (the painting threads' layers, say) long after the thread has ended; the
/// game's other threads allocate little, and a heap is locked for each allocation that the thread's cache cannot serve either
/// way.
void ShareOneHeap() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace

App::App(AppOptions options) : m_options(std::move(options)), m_world(FindData(), m_options.virtualDate) {
    ShareOneHeap();
    MakeDataFolder(m_options.dataFolder);
    m_world.GetResources().Files().Overlay(BakedDataFolder());
    for (const auto& overlay : m_options.overlays) m_world.GetResources().Files().Overlay(overlay);
    Random::Reseed(m_options.seed.value_or(std::random_device()()));

    StartPlatform();
    RegisterClasses(m_world);
    StartSound();
    BindSystems();
    auto launch = StartPeers();
    StartHttp();
    if (m_options.startsServices) StartServices(std::move(launch));
    if (!m_options.firstScene.empty()) m_world.Get<SceneLoader>().Load(m_options.firstScene);
}

App::~App() = default;

void App::Run() {
    // Not every driver waits for the display, and few wait for more than one refresh.
    const Window& window = m_world.Get<Window>();
    auto due = std::chrono::steady_clock::now();
    while (!m_world.WantsToQuit()) {
        RunFrame();
        due += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(window.FrameSeconds()));
        due = std::max(due, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due);
    }
}

Backend::GameServer* App::EmbeddedServer() {
    return m_world.Find<Backend::GameServer>();
}

void App::StartPlatform() {
    CrashKeeper::KeepIn(m_options.dataFolder / "crashes");
    m_world.Add<KeyValueStore>(m_options.dataFolder / "settings.db");
    WindowOptions window{.title = "Brakmoor", .isHeadless = IsSimulated()};
    window.isFullScreen = !window.isHeadless && !m_options.isWindowed && !m_options.windowSize;
    if (m_options.windowSize) {
        window.width = m_options.windowSize->x;
        window.height = m_options.windowSize->y;
    }
    m_world.Add<Window>(std::move(window));
}

void App::StartSound() {
    Audio& audio = m_world.Get<Audio>();
    audio.findListener = [&stage = m_world.Get<RenderSystem>().Contents()]() -> SceneObject* {
        const Camera* camera = stage.MainCamera();
        return camera ? &camera->Owner() : nullptr;
    };
    if (!IsSimulated()) audio.Open(AudioDevice::Kind::Speakers);
}

void App::BindSystems() {
    Container& services = Container::Project();
    services.Bind<KeyValueStore>().ToInstance(m_world.Get<KeyValueStore>());
    services.Bind<Window>().ToInstance(m_world.Get<Window>());
    services.Bind<RenderSystem>().ToInstance(m_world.Get<RenderSystem>());
    services.Bind<Audio>().ToInstance(m_world.Get<Audio>());
}

void App::StartHttp() {
    /// Ends after the scenes and before the embedded server, so that what the game sent last still arrives.
    struct Pump : Object {
        explicit Pump(HttpClient& client) : http(client) {}
        ~Pump() override { http.Flush(kLastRequestsSeconds); }
        HttpClient& http;
    };
    auto& http = m_world.Add<HttpClient>(IsSimulated() ? HttpClient::Pace::Lockstep : HttpClient::Pace::Live);
    m_world.On(Phase::Requests).Subscribe(m_world.Add<Pump>(http), [&http, &clock = m_world.GetClock()] {
        http.Update(clock.Unscaled());
    });
}

/// A damaged database is moved aside, as the settings store is, so that this start and the next begin afresh.
bool App::StartEmbeddedServer(const Backend::ServerSettings& settings, LaunchSettings& launch) {
    const std::filesystem::path& file = launch.profileFile;
    try {
        m_world.Add<Backend::GameServer>(settings);
        return true;
    } catch (const DatabaseError& error) {
        launch.profileFileProblem = error.what();
        if (!error.isDamage) {
            Log::Error("Cannot use the files in {}: {}", settings.stateFolder.string(), error.what());
            return false;
        }
    }
    const std::filesystem::path aside = file.string() + ".damaged";
    std::error_code moved;
    std::filesystem::rename(file, aside, moved);
    if (moved) {
        Log::Error("Cannot use the files in {}: {}, and cannot set it aside: {}", file.string(), launch.profileFileProblem,
                   moved.message());
        return false;
    }
    Log::Warning("The game's database {} is damaged ({}) and was set aside as {}", file.string(), launch.profileFileProblem,
                 aside.string());
    try {
        m_world.Add<Backend::GameServer>(settings);
        return true;
    } catch (const DatabaseError& error) {
        Log::Error("Cannot use the files in {}: {}", settings.stateFolder.string(), error.what());
        launch.profileFileProblem = error.what();
        return false;
    }
}

std::shared_ptr<LaunchSettings> App::StartPeers() {
    auto launch = std::make_shared<LaunchSettings>();
    launch->dataFolder = m_options.dataFolder;
    launch->platformAccount = m_options.platformAccount;
    launch->keepsWindow = m_options.isWindowed || m_options.windowSize;
    launch->isServerEmbedded = m_options.serverUrl.empty();

    if (launch->isServerEmbedded) {
        Backend::ServerSettings settings{
            .isMachinesOwn = true, .stateFolder = m_options.dataFolder / "server", .seed = m_options.seed};
        settings.clock = [&clock = m_world.GetClock()] { return clock.Wall(); };
        // The rooms are hosted in this process too, and the server settles battles by what they saw.
        // The witness tells the time on the server's threads too, so it reads the clock that any thread may read.
        auto witness = std::make_shared<Backend::BattleWitness>([&clock = m_world.GetClock()] { return clock.Wall(); });
        m_rooms = std::make_shared<RoomHost>([&clock = m_world.GetClock()] { return clock.Real(); });
        m_rooms->Watch([witness](const RoomNews& news) { witness->Hear(news); });
        settings.roomTicketKey = RandomToken(32);
        m_rooms->RequireTickets(settings.roomTicketKey);
        Rooms().UseLinks(LocalLinksTo(m_rooms));
        settings.witness = witness;
        launch->profileFile = settings.stateFolder / Backend::kDatabaseFile;
        if (!StartEmbeddedServer(settings, *launch)) {
            launch->areProfileFilesUnusable = true;
            // An empty server carries the start-up as far as the message box.
            settings.stateFolder.clear();
            m_world.Add<Backend::GameServer>(settings);
        }
        const Backend::GameServer& server = *EmbeddedServer();
        launch->findMachineSoldier = [this] {
            const auto soldier = Backend::FindMachineSoldier(EmbeddedServer()->Requests());
            return soldier ? MachineSoldier{.nickName = soldier->nickName, .device = soldier->device} : MachineSoldier{};
        };
        launch->serverUrl = server.Url();
        launch->signingKey = server.SigningKey();
        return launch;
    }

    const auto key = Backend::FindSigningKey(m_options.dataFolder);
    launch->serverUrl = Trim(m_options.serverUrl, "/");
    launch->signingKeyFile = m_options.dataFolder / Backend::kSigningKeyFile;
    // The start-up tells the player in the window which key is missing and where it goes.
    if (!key) Log::Warning("--server needs that server's signing key in BRAKMOOR_SIGNING_KEY");
    launch->isSigningKeyMissing = !key;
    launch->signingKey = key.value_or("");
    const auto [host, port] = HostAndPortOf(launch->serverUrl);
    Rooms().UseLinks(UdpLinksTo(host, static_cast<std::uint16_t>(port)));
    return launch;
}

void App::StartServices(std::shared_ptr<LaunchSettings> launch) {
    Container& services = Container::Project();
    services.Bind<LaunchSettings>().ToInstance(std::move(launch));
    ProjectInstaller::InstallBindings(services);
    if (m_options.rebind) m_options.rebind(services);
    services.Start();
}

}  // namespace Orv
