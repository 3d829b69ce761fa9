/*
 * Signs the player in with the platform account and keeps the sign-in across runs: the user id in
 * the settings, the identity token in a file beside them. AppleSign holds the service's state and
 * puts its questions to an IAppleSignInPlatform; LocalAppleSignIn answers them through the game
 * server, and its completions end in OnLogin or OnCredentialState. At the first frame a stored
 * user id leads to a question about its credential, and the sign-in is restored when the answer is
 * Authorized. Inject has to run first, since OnFirstFrame already uses the container, the UI, the
 * settings and the logger.
 */
#include "game/social/platform/apple_sign.h"

#include "engine/core/crypto.h"
#include "engine/inject/container.h"
#include "engine/storage/files.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/hangar/type_external_platform.h"
#include "game/contracts/messages/platform_login_message.h"
#include "game/contracts/messages/social_button_message.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/launch_settings.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/http/manager.h"

namespace Orv {

using namespace Engine;

namespace {

constexpr auto kPrefix = "[SocialSettings] AppleSign";
constexpr auto kLoginPath = "/signin/apple/login";
constexpr auto kStatePath = "/signin/apple/state";
constexpr std::size_t kKeychainKeyLength = 32;  ///< Hexadecimal digits of the account's digest.

// With the settings in data/settings.json, the folder "credentials" and the key "AppleSignTokenId"
// give data/credentials/AppleSignTokenId.
std::filesystem::path ProtectedFile(const KeyValueStore& settings, std::string_view folder, std::string_view key) {
    return settings.File().parent_path() / std::string(folder) / std::string(key);
}

}  // namespace

namespace ProtectedStore {

// A file that is missing reads as an empty string, which matches Write: storing an empty value
// removes the file.
std::string Read(const KeyValueStore& settings, std::string_view key, std::string_view folder) {
    return ReadWholeFile(ProtectedFile(settings, folder, key)).value_or("");
}

void Write(const KeyValueStore& settings, std::string_view key, const std::string& value, std::string_view folder) {
    const auto file = ProtectedFile(settings, folder, key);
    // The overloads that take an error code do not throw, so removing a secret that was never
    // stored passes quietly.
    std::error_code error;
    if (value.empty()) {
        std::filesystem::remove(file, error);
        return;
    }
    std::filesystem::create_directories(file.parent_path(), error);
    // The folder is narrowed to its owner before the secret is written, because the new file gets
    // its own narrow permissions only after its contents are there.
    std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all, error);
    WriteWholeFile(file, value);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
}

}  // namespace ProtectedStore

void AppleSign::Inject(Container& services) {
    m_container = &services;
    services.Fill(m_ui);
    m_settings = &services.Get<KeyValueStore>();
    m_logger = &services.Get<ILogger>("socials");
}

void AppleSign::OnFirstFrame() {
    // A platform given through UsePlatform stays. The local one is injected at once, since
    // IsSupported and GetCredentialState below need its account and its server link.
    if (!siwa) {
        auto& local = Owner().AddComponent<LocalAppleSignIn>();
        local.Inject(*m_container);
        siwa = &local;
    }
    m_logger->Log("{} Start()", kPrefix);
    m_ui->AddSubscriber(*this);
    AddSubscriber(*m_ui);
    isInitialized = siwa->IsSupported();
    // This tells only that the platform is usable. Whether the player is signed in stays open
    // until the credential's state arrives, which LoginSucceed then reports.
    InitializationFinished.Emit(*this, isInitialized ? SocialInitializationState::Success : SocialInitializationState::Error);
    if (!Uid().empty()) {
        siwa->GetCredentialState(Uid(),
                                 WhileAlive(*this, [this](const AppleSignInResult& result) { OnCredentialState(result); }));
    } else {
        isLoggedIn = false;
    }
}

void AppleSign::OnDestroyed() {
    m_ui->RemoveSubscriber(*this);
}

const SocialNetworkInfo* AppleSign::SocialNetworkInfo() const {
    const_cast<AppleSign*>(this)->m_info = {.platform = SocialPlatform::Apple, .name = "Apple", .pictureName = ""};
    return &m_info;
}

std::string AppleSign::Uid() const {
    return m_settings->GetString(kUserIdKey, "");
}

OrderedMap<std::string, std::string> AppleSign::GetAuthParams() const {
    OrderedMap<std::string, std::string> fields;
    fields.Set("appleUserId", Uid());
    fields.Set("identityToken", Token());
    return fields;
}

// One button serves both ways: isOn true signs in, false signs out. A platform login message can
// only sign in.
void AppleSign::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::Button) {
        const auto press = Unpack<SocialButtonMessage>(parameters);
        if (press.key == ButtonKey::SocialLogin && press.platform == SocialPlatform::Apple)
            return press.isOn ? Login() : Logout();
    }
    if (message == Message::PlatformLogin && Unpack<PlatformLoginMessage>(parameters).platform == TypeExternalPlatform::IOS)
        Login();
}

void AppleSign::OnCredentialState(const AppleSignInResult& result) {
    m_logger->Log("{}: User credential state is: {}", kPrefix, result.state);
    // Revoked and NotFound both forget the stored id and token, so the next start asks nothing and
    // begins signed out.
    if (result.state != AppleCredentialState::Authorized) {
        m_settings->SetString(kUserIdKey, "");
        ProtectedStore::Write(*m_settings, kTokenKey, "");
        isLoggedIn = false;
        return;
    }
    SetUserData(Uid(), Token());
    isLoggedIn = true;
    LoginSucceed.Emit(*this);
}

void AppleSign::Login() {
    siwa->Login(WhileAlive(*this, [this](const AppleSignInResult& result) { OnLogin(result); }));
}

void AppleSign::OnLogin(const AppleSignInResult& result) {
    // The identity token is a credential, and stays out of the log.
    m_logger->Log("{}: OnLogin: Sign in with Apple login has completed: {} {}", kPrefix, result.userId, result.error);
    // An answer with neither an error nor a user id changes nothing: the earlier state stays and
    // no event goes out.
    if (result.error.empty() && result.userId.empty()) return;
    if (result.error.empty()) {
        isLoggedIn = true;
        // The id and the token are stored first, because Uid() and Token() on the lines below read
        // them back from the store.
        m_settings->SetString(kUserIdKey, result.userId);
        ProtectedStore::Write(*m_settings, kTokenKey, result.identityToken);
        SetUserData(Uid(), Token());
        LoginSucceed.Emit(*this);
        return;
    }
    Log::Error("AppleSign.OnLogin: Error - {}", result.error);
    m_logger->Log("{}: OnLogin: Error - {}", kPrefix, result.error);
    // The empty token removes the token's file, and the player record is made anew with an empty
    // id, so Player() is not null after a failed sign-in.
    SetUserData("", "");
    m_settings->SetString(kUserIdKey, "");
    isLoggedIn = false;
    LoginFail.Emit();
}

// Only the game's own copy of the token goes. The credential in the platform folder stays, and the
// next Login sends it along.
void AppleSign::Logout() {
    SetUserData("", "");
    m_settings->SetString(kUserIdKey, "");
    isLoggedIn = false;
    LogoutSucceed.Emit();
}

void AppleSign::SetUserData(const std::string& userId, const std::string& idToken) {
    ProtectedStore::Write(*m_settings, kTokenKey, idToken);
    m_logger->Log("{}: AppleSign.SetUserData: userId: {}", kPrefix, userId);
    player.emplace(SocialPlatform::Apple, userId, "", "", "");
}

void LocalAppleSignIn::Inject(Container& services) {
    // Without launch settings the account stays empty, and IsSupported then answers false.
    if (const auto* launch = services.TryGet<LaunchSettings>()) m_account = launch->platformAccount;
    m_http = &services.Get<Http::Manager>();
    m_settings = &services.Get<KeyValueStore>();
}

void LocalAppleSignIn::Login(Completion completion) {
    const auto request = Http::Manager::CreateRequest(kLoginPath);
    request->AddField("account", m_account);
    if (std::string held = ProtectedStore::Read(*m_settings, KeychainKey(), ProtectedStore::kPlatformFolder); !held.empty())
        request->AddField("identityToken", std::move(held));
    Http::Manager::StartAsyncRequest(
        request,
        [completion, key = KeychainKey(), settings = m_settings](const Http::Response& answer) {
            const std::string credential = answer.Data()["identityToken"].AsString("");
            // The newest credential replaces the held one; an answer without a token removes it.
            ProtectedStore::Write(*settings, key, credential, ProtectedStore::kPlatformFolder);
            completion({.state = AppleCredentialState::Authorized,
                        .userId = answer.Data()["userId"].AsString(""),
                        .identityToken = credential});
        },
        [completion](const Http::Response& answer) {
            // The error text must not be empty, since OnLogin takes an empty error for success.
            completion({.error = answer.Error().empty() ? "the sign-in was refused" : answer.Error()});
        },
        2);
}

// The digest has 128 hexadecimal digits and the first 32 become the file name, so one account
// finds the same file at every run.
std::string LocalAppleSignIn::KeychainKey() const {
    // The account's name is the player's to choose, and never a part of a path.
    return Sha512Hex(m_account).substr(0, kKeychainKeyLength);
}

void LocalAppleSignIn::GetCredentialState(const std::string& userId, Completion completion) {
    Start(AskForState(userId, std::move(completion)));
}

// Both arguments are taken by value, because the routine goes on over later frames, when the
// caller's own strings may be gone.
Routine LocalAppleSignIn::AskForState(std::string userId, Completion completion) {
    // The platform's answer comes from the game server, which is known only once the server list has chosen one.
    co_await Until([this] { return !m_http->server.empty(); });
    const auto request = Http::Manager::CreateRequest(kStatePath);
    request->AddField("userId", userId);
    request->AddField("identityToken", ProtectedStore::Read(*m_settings, AppleSign::kTokenKey));
    // No handlers are passed: the routine waits for the request to end and reads the result
    // itself. A missing answer, an error or an unknown state name all leave `state` empty.
    co_await Http::Manager::StartAsyncRequest(request, nullptr, nullptr, 2);
    const Http::Response* answer = request->Result();
    const auto state =
        answer && !answer->HaveErrors() ? ParseEnum<AppleCredentialState>(answer->Data()["state"].AsString("")) : std::nullopt;
    // A platform that cannot be reached has not said that the credential is gone.
    if (!state) co_return;
    completion({.state = *state, .userId = userId});
}

}  // namespace Orv
