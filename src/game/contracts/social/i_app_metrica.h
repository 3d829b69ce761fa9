#pragma once

#include "game/contracts/social/appmetrica_event.h"
#include "game/foundation/prelude.h"

namespace Orv {

struct StorePurchase;

/// The analytics service: named events with nested labels, the first-run funnel once per device, three profile attributes and
/// revenue.
class IAppMetrica : public virtual Object {
public:
    /// Activates the service; it may be called again, and each call activates again.
    virtual void Init() = 0;
    /// The device id received in this run; empty while it is unknown and in runs after the one that stored it.
    virtual std::string AppmetricaDeviceId() const = 0;

    virtual void ReportEvent(AppmetricaEvent message) = 0;
    /// Once per device: a step already reported is dropped.
    virtual void ReportEvent(AppmetricaEvent message, AppmetricaTutorialEvent step) = 0;
    /// {first: value}
    virtual void ReportEvent(AppmetricaEvent message, const std::string& first, const std::string& value) = 0;
    /// {first: {second: {third: value}}}
    virtual void ReportEvent(AppmetricaEvent message, const std::string& first, const std::string& second,
                             const std::string& third, const std::string& value) = 0;
    /// {first: {second: {third: {fourth: value}}}}
    virtual void ReportEvent(AppmetricaEvent message, const std::string& first, const std::string& second,
                             const std::string& third, const std::string& fourth, const std::string& value) = 0;

    virtual void SetUserProfileID(const std::string& id) = 0;
    /// Sent only when it changed.
    virtual void ReportUserProfileLevel(int level) = 0;
    /// A purchase without a usable receipt sends nothing.
    virtual void ReportRevenue(const StorePurchase& purchase) = 0;
};

}  // namespace Orv
