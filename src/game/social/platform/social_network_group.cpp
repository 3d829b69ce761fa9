/*
 * Tracks the player's membership in one social network group and shows it in the settings. While
 * its handlers are attached, a group listens to its service's joins and join errors; the first
 * join of its own id, or any error, detaches them and then raises Joined or JoinFailed. The
 * settings item waits for Joined to swap its join button for the link to the group's page.
 */
#include "game/social/platform/social_network_group.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/i_social_settings.h"
#include "game/contracts/social/social_action.h"
#include "game/foundation/json/extract.h"
#include "game/server_link/http/manager.h"

namespace Orv {

std::string SocialNetworkGroupInfo::ToString() const {
    return fmt::format("SocialNetworkGroupInfo:{{id:{0};name:{1};pictureName:{2};url:{3}}}", Id, Name, PictureName, Url);
}

SocialNetworkGroup::SocialNetworkGroup(SocialNetworkGroupInfo info, bool isMember, ISocialService& service)
    : m_info(std::move(info)), m_service(&service), m_isMember(isMember) {}

void SocialNetworkGroup::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_socialSettings, m_profile);
}

void SocialNetworkGroup::AddEventHandlers() {
    m_joinedHandler = m_service->GroupJoined.Subscribe([this](const std::string& groupId) { OnGroupJoined(groupId); });
    m_errorHandler = m_service->GroupJoinErrorOccured.Subscribe([this] { OnJoinError(); });
}

void SocialNetworkGroup::RemoveEventHandlers() {
    m_joinedHandler.End();
    m_errorHandler.End();
}

void SocialNetworkGroup::OnGroupJoined(const std::string& groupId) {
    // The service announces the joins of its groups through one signal, so another group's id is
    // skipped and the handlers stay attached.
    if (groupId != m_info.Id) return;
    m_isMember = true;
    RemoveEventHandlers();
    Joined.Emit(m_info.Id);
    const Json& groups = m_serverOptions->socialGroups;
    // A join of the "fb" group is reported each time, one of the "vk" group only while the profile
    // holds no joined entry. A group that the options name under neither key just becomes a
    // member's group and raises Joined.
    const bool isFacebookGroup = groupId == ExtractOrDefault(groups, "fb", std::string());
    const bool isNewVkJoin = groupId == ExtractOrDefault(groups, "vk", std::string()) &&
                             std::ranges::count(m_profile->SocialActivity(), SocialAction::joined) == 0;
    if (isFacebookGroup || isNewVkJoin) m_socialSettings->ReportSocialActivity(SocialAction::joined);
}

// The error carries no group id, so one failed join ends the wait of each group that is listening
// to the service at that time.
void SocialNetworkGroup::OnJoinError() {
    RemoveEventHandlers();
    JoinFailed.Emit();
}

void SettingsSocialGroupItemView::Describe(Fields& fields) {
    fields.Required("joinGroupRoot", joinGroupRoot);
    fields.Required("linkGroupRoot", linkGroupRoot);
}

void SettingsSocialGroupItemView::Initialize(std::shared_ptr<SocialNetworkGroup> group) {
    socialNetworkGroup = std::move(group);
    isMember = socialNetworkGroup->IsMember();
    socialNetworkGroupInfo = socialNetworkGroup->Info();
    ShowMembership(isMember);
}

void SettingsSocialGroupItemView::ShowMembership(bool member) {
    joinGroupRoot->SetActive(!member);
    linkGroupRoot->SetActive(member);
}

void SettingsSocialGroupItemView::JoinGroupButtonClick() {
    m_joined = socialNetworkGroup->Joined.Subscribe([this](const std::string&) {
        m_joined.End();
        ShowMembership(true);
    });
}

void SettingsSocialGroupItemView::LinkButtonClick() const {
    Http::Manager::OpenDirectURL(socialNetworkGroupInfo.Url);
}

}  // namespace Orv
