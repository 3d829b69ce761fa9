#pragma once

#include "game/foundation/bus/mono_sender_base.h"
#include "game/server_link/http/i_web_page_manager.h"

namespace Engine {
class Input;
}  // namespace Engine

namespace Orv {

class IProfile;
class ISceneManager;

/// Opens the pages, and fetches what the player changed on them when the game gets the focus back.
class WebPageManager final : public MonoSenderBase, public IWebPageManager {
public:
    void Inject(Container& services) override;

    void OpenParticularClanWebPage(const Clan& clan) override;
    void OpenPage(Page page) override;
    void OpenClansWebPage() override;
    void OpenURL(const std::string& address) override;

    /// The page's path on the server.
    static std::string GetURL(Page page, const Clan* clan = nullptr);

private:
    void OnCreated() override;
    void OnFocusChanged(bool hasFocus);

    IProfile* m_profile = nullptr;
    ISceneManager* m_sceneManager = nullptr;
    Engine::Input* m_input = nullptr;
};

}  // namespace Orv
