/*
 * Runs the push service from start to tags, with a client half that answers from inside the game
 * and writes each request to a report. OnCreated only subscribes; the arrival of the server's data
 * runs SetUp, which makes the client, hands it listeners and asks it to register. The client
 * answers registering within that same call, so OnRegistered and SetTags have finished before
 * SetUp returns. The flag isInitialized gates the tagging, and registering, failing and
 * unregistering all change it.
 */
#include "game/social/push/push_woosh.h"

#include "engine/assets/fields.h"
#include "engine/core/crypto.h"
#include "engine/inject/container.h"
#include "game/contracts/profile/i_profile.h"
#include "game/foundation/events/dispatcher.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {

using namespace Engine;

namespace {

constexpr auto kSource = KelDebug::Source::Logic;
constexpr int kSetUpAfterOptionsPriority = 3;

}  // namespace

void LocalPushClient::Initialize(const std::string& applicationCode, const std::string& senderNumber) {
    Write("initialize", Json::Object({{"applicationCode", Json(applicationCode)}, {"senderNumber", Json(senderNumber)}}));
}

// Calls the `registered` listener before returning, with a new random token on each call, so the
// listeners must be set first.
void LocalPushClient::RegisterForPushNotifications() {
    Write("register", Json::Object());
    if (m_listeners.registered) m_listeners.registered(RandomToken(16));
}

void LocalPushClient::UnregisterForPushNotifications() {
    Write("unregister", Json::Object());
}

// The tag is both kept and reported: GetTags answers from the kept copy, where a repeated name
// replaces the earlier value.
void LocalPushClient::SetStringTag(const std::string& name, const std::string& value) {
    m_tags[name] = value;
    Write("tag", Json::Object({{"name", Json(name)}, {"value", Json(value)}}));
}

void LocalPushClient::SetIntTag(const std::string& name, int value) {
    m_tags[name] = value;
    Write("tag", Json::Object({{"name", Json(name)}, {"value", Json(value)}}));
}

// Goes to the report alone, so GetTags does not show it.
void LocalPushClient::SetUserId(const std::string& id) {
    Write("userId", Json::Object({{"userId", Json(id)}}));
}

void LocalPushClient::Deliver(const std::string& payload) const {
    if (m_listeners.received) m_listeners.received(payload);
}

void PushWoosh::Describe(Fields& fields) {
    fields.Optional("applicationCode", applicationCode);
    fields.Optional("gcmProjectNumber", gcmProjectNumber);
}

void PushWoosh::Inject(Container& services) {
    services.Fill(m_profile);
}

void PushWoosh::OnCreated() {
    KelDebug::Log(kSource, "PushWoosh: waiting for the server's options");
    Dispatcher::Subscribe(EventId::ServerDataReceived, *this, [this] { SetUp(); }, kSetUpAfterOptionsPriority);
}

void PushWoosh::SetUp() {
    KelDebug::Log(kSource, "PushWoosh: registering {0}", applicationCode);
    // The client is made once, from the report held at that moment; a report set through UseReport
    // afterwards does not reach it.
    if (!m_client) m_client.emplace(m_report);
    m_client->Initialize(applicationCode, gcmProjectNumber);
    // Must come before registering, which calls `registered` on the spot; set later, the listener
    // would miss the token.
    m_client->Listen({.registered = WhileAlive(*this, [this](const std::string& token) { OnRegistered(token); }),
                      .failed = WhileAlive(*this, [this](const std::string& error) { OnRegistrationFailed(error); }),
                      .received = WhileAlive(*this, [this](const std::string& payload) { OnPushReceived(payload); })});
    m_client->RegisterForPushNotifications();
}

void PushWoosh::OnRegistered(const std::string& token) {
    isInitialized = true;
    tokenString = token;
    KelDebug::Log(kSource, "PushWoosh: registered");
    // GetTags answers at once and SetTags comes after it, so the first registration logs an empty
    // object and a later one logs the tags set before.
    m_client->GetTags([](const Json& tags) { KelDebug::Log(kSource, "PushWoosh: the device's tags: {0}", tags.Dump()); });
    SetTags();
}

void PushWoosh::SetTags() {
    if (!isInitialized) return KelDebug::Log(kSource, "PushWoosh: not registered, so no tags");
    const std::string playerId = std::to_string(m_profile->ID());
    m_client->SetStringTag("playerId", playerId);
    m_client->SetIntTag("playerLevel", m_profile->LevelCalculator().Level());
    m_client->SetStringTag("region", m_profile->Region());
    m_client->SetUserId(playerId);
    KelDebug::Log(kSource, "PushWoosh: tagged as player {0}", playerId);
}

void PushWoosh::OnRegistrationFailed(const std::string& error) {
    // The token's field also carries the error text, so its content is a token only while
    // isInitialized is true.
    tokenString = "Registration failed: " + error;
    isInitialized = false;
    Log::Warning("[PushWoosh] {}", tokenString);
}

void PushWoosh::OnPushReceived(const std::string& payload) {
    notificationString = payload;
    Log::Info("[PushWoosh] a push arrived: {}", payload);
}

void PushWoosh::UnregisterForPushNotifications() {
    isInitialized = false;
    tokenString.clear();
    // Before SetUp has run there is no client, and only the local state is reset.
    if (m_client) m_client->UnregisterForPushNotifications();
}

}  // namespace Orv
