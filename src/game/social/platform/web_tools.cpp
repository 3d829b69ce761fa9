#include "game/social/platform/web_tools.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"

namespace Orv {

namespace WebTools {

void Init(ILocalization&) {}

SocialPlatform GetPlatform() {
    return SocialPlatform::Undefined;
}

Engine::Routine Jsonp(std::string, OrderedMap<std::string, std::string>, std::function<void(const std::string&)>, std::string) {
    co_await Engine::NextFrame();
}

void HideMorvid() {}
void ShowMorvid() {}
void OpenURL(const std::string&) {}

std::string GetUrlVars() {
    return {};
}

void ReloadPage() {}

}  // namespace WebTools

void WebAvatarDownloader::OnCreated() {
    s_instance = this;
    // The pool of the page's callbacks is a single one for the whole run, which no container binds.
    callbackPool = &CallbackPool::Instance();
    callbackPool->Initialize();
}

void AndroidMarket::Describe(Fields& fields) {
    fields.Optional("amazonObjects", amazonObjects);
}

void AndroidMarket::OnFirstFrame() {
    for (const auto& object : amazonObjects)
        if (object) object->SetActive(false);
}

}  // namespace Orv
