/*
 * Builds the addresses of the game's web pages and opens them through `Http::Manager`. Fixed pages
 * get their path from a table, while `OpenURL` passes on the address it is given. Regaining the
 * focus also triggers a save of the profile to the server.
 */
#include "game/server_link/http/web_page_manager.h"

#include <map>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/profile/i_profile.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/manager.h"

namespace Orv {
namespace {

const std::map<Page, std::string> kPaths = {
    {Page::ClanInfo, "/public/clan"},
    {Page::ClanSearch, "/public/clan/search"},
    {Page::Statistics, "/public/profile/"},
    {Page::Shop, "/public/profile/shop"},
    {Page::ClanContribution, "/public/profile/contribution"},
    {Page::Support, "/public/profile/feedback"},
};

}  // namespace

void WebPageManager::Inject(Container& services) {
    services.Fill(m_profile, m_sceneManager, m_input);
}

void WebPageManager::OnCreated() {
    m_input->focusChanged.Subscribe(*this, [this](bool hasFocus) { OnFocusChanged(hasFocus); });
}

// A clan appends a slash and its escaped name, so `ClanSearch` gives `/public/clan/search/` plus
// the name. `at` throws `std::out_of_range` for a page without a table entry.
std::string WebPageManager::GetURL(Page page, const Clan* clan) {
    return kPaths.at(page) + (clan ? "/" + EscapeFormText(clan->Name()) : "");
}

void WebPageManager::OpenParticularClanWebPage(const Clan& clan) {
    Http::Manager::OpenURL(GetURL(Page::ClanSearch, &clan));
}

void WebPageManager::OpenPage(Page page) {
    Http::Manager::OpenURL(GetURL(page));
}

void WebPageManager::OpenClansWebPage() {
    OpenPage(m_profile->Clan() ? Page::ClanInfo : Page::ClanSearch);
}

void WebPageManager::OpenURL(const std::string& address) {
    Http::Manager::OpenDirectURL(address);
}

void WebPageManager::OnFocusChanged(bool hasFocus) {
    // Skipped until the profile is inited, and during a battle.
    if (hasFocus && m_profile->Inited() && !m_sceneManager->InBattle()) m_profile->SaveToServer(nullptr);
}

}  // namespace Orv
