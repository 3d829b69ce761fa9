#pragma once

#include <functional>

#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/contracts/social/social_platform.h"
#include "game/social/platform/callback_pool.h"

namespace Orv {

class ILocalization;

/// What a client inside a web page asks of the page. This client runs in no page, so every call answers a neutral value or
/// does nothing, and code written against them runs unchanged.
namespace WebTools {

void Init(ILocalization& localization);
SocialPlatform GetPlatform();
/// A routine that waits one frame and ends; no request is made and `onload` is never called.
Engine::Routine Jsonp(std::string url, OrderedMap<std::string, std::string> data, std::function<void(const std::string&)> onload,
                      std::string callbackName);
void HideMorvid();
void ShowMorvid();
void OpenURL(const std::string& url);
std::string GetUrlVars();
void ReloadPage();

}  // namespace WebTools

/// Fetches avatars through the page, which answers a pooled callback. Outside a page it fetches nothing.
class WebAvatarDownloader final : public Component {
public:
    static WebAvatarDownloader* Instance() { return s_instance ? &*s_instance : nullptr; }

    void Download(const std::string& url, std::function<void(const Engine::Json& result, Callback& self)> handler) {}
    void initHtmlJS() {}

private:
    void OnCreated() override;

    static inline Handle<WebAvatarDownloader> s_instance;
    CallbackPool* callbackPool = nullptr;
};

/// Mends the keyboard of input fields in a page; outside one there is nothing to mend.
class WebGLKeyboardFix final : public Component {};

/// Hides the objects that only another store's build shows.
class AndroidMarket final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    std::vector<Handle<SceneObject>> amazonObjects;
};

}  // namespace Orv
