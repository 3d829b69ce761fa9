#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "game/foundation/prelude.h"

namespace Orv {

/// Where a full-screen ad of the desktop store's plug-in stands.
ENUM(InterstitialAdState, NotReady = 0, Ready = 1, Showing = 2, Closed = 3);
/// What kind of ad a request asks the plug-in for.
ENUM(InterstitialAdType, Video = 0);

/// One full-screen ad of the desktop store's plug-in, which loads on request and then shows.
class IInterstitialAd : public virtual Object {
public:
    virtual InterstitialAdState State() const = 0;
    virtual void RequestAd(InterstitialAdType type, const std::string& appId, const std::string& adUnitId) = 0;
    virtual void Show() = 0;
};

/// The desktop store's plug-in for full-screen video ads. Its callbacks may come at any moment of a frame.
class IInterstitialAdPlugin : public virtual Object {
public:
    /// The plug-in's own record of a failure.
    struct AdError {
        int code = 0;
        std::string message;
    };
    /// What the error callback is handed: the plug-in's record, or a text that it only means to be logged.
    using ErrorArgument = std::variant<AdError, std::string>;

    /// What an ad calls back: a video is loaded, was watched to its end, was closed early, or failed.
    struct Callbacks {
        std::function<void()> ready;
        std::function<void()> completed;
        std::function<void()> cancelled;
        std::function<void(const ErrorArgument&)> error;
    };

    virtual std::shared_ptr<IInterstitialAd> CreateAd(Callbacks callbacks) = 0;
};

}  // namespace Orv
