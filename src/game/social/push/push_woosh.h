#pragma once

#include <functional>
#include <optional>

#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"
#include "game/social/analytics/analytics_report.h"

namespace Orv {

class IProfile;

/// The push service as the game knows it: nothing but that it is there.
class IPushWoosh : public virtual Object {};

/// The push client that this build has: it records in the report file what it would send, and registers the device at once
/// with a token of its own.
class LocalPushClient {
public:
    /// What the client tells of registering and of pushes.
    struct Listeners {
        std::function<void(const std::string& token)> registered;
        std::function<void(const std::string& error)> failed;
        std::function<void(const std::string& payload)> received;
    };

    explicit LocalPushClient(AnalyticsReport report) : m_report(std::move(report)) {}

    void Initialize(const std::string& applicationCode, const std::string& senderNumber);
    void Listen(Listeners listeners) { m_listeners = std::move(listeners); }
    void RegisterForPushNotifications();
    void UnregisterForPushNotifications();
    void GetTags(const std::function<void(const Engine::Json& tags)>& answer) const { answer(m_tags); }
    void SetStringTag(const std::string& name, const std::string& value);
    void SetIntTag(const std::string& name, int value);
    void SetUserId(const std::string& id);

    /// What the service does when a push arrives.
    void Deliver(const std::string& payload) const;

private:
    void Write(std::string_view kind, Engine::Json fields) const { m_report.Write("push", kind, std::move(fields)); }

    AnalyticsReport m_report;
    Listeners m_listeners;
    Engine::Json m_tags = Engine::Json::Object();
};

/// Registers the device for pushes once the server's options have come, and tags it with the player's id, level and region.
/// Pushes that arrive are only kept and logged.
class PushWoosh final : public Component, public IPushWoosh {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    bool IsInitialized() const { return isInitialized; }
    const std::string& TokenString() const { return tokenString; }
    const std::string& NotificationString() const { return notificationString; }
    void UnregisterForPushNotifications();

    /// Tests write elsewhere; the game writes to the data folder's report.
    void UseReport(AnalyticsReport report) { m_report = std::move(report); }
    LocalPushClient* Client() { return m_client ? &*m_client : nullptr; }

    void OnRegistered(const std::string& token);
    void OnRegistrationFailed(const std::string& error);
    void OnPushReceived(const std::string& payload);

private:
    void OnCreated() override;
    void SetUp();
    void SetTags();

    std::string applicationCode = "B7A1C-42E9F";
    std::string gcmProjectNumber = "410287639215";
    std::string tokenString;
    std::string notificationString = "{}";
    bool isInitialized = false;
    IProfile* m_profile = nullptr;
    AnalyticsReport m_report;
    std::optional<LocalPushClient> m_client;
};

}  // namespace Orv
