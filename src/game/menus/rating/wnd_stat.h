#pragma once

#include "game/profile/personal_statistics.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class GridLayout;
class ScrollView;
}  // namespace Engine

namespace Orv {

class ISocialSettings;
struct RanksInfo;

/// The statistics card of a player, the local one or another: name, level, favourite unit, the figures with dot leaders,
/// the two ratios, the strip of all ranks, and the buttons for friendship and the clan.
class WndStat final : public BKController {
public:
    static constexpr int kLeaderboardButton = 0;
    static constexpr int kAchievementsButton = 1;
    static constexpr int kFriendButton = 10;
    static constexpr int kInviteButton = 11;
    static constexpr int kPostButton = 12;
    static constexpr int kRankButton = 15;
    static constexpr int kDismissInvitation = 25;
    static constexpr int kShowInvitation = 67;
    static constexpr int kCloseRanks = 88;

    /// The card of the latest set-up, which the pages bring back when the rank ladder is left.
    static std::shared_ptr<PersonalStatistics>& Content();

    /// How many units a favourite earns from its battles, kills and deaths: the highest wins.
    static int FavouriteScore(const VehicleUpgrades& unit);
    /// Appends " ." to the label while it is narrower than `room`, and stops once an append no longer widens it.
    /// Where the rank strip scrolls to show the rank that the gamepad focused, from the rank's anchored y and the height of the
    /// strip's grid (canvas units): 1 at the top, 0 at the bottom, and beyond them when the rank lies past an end.
    static float FocusScrollPosition(float itemY, float gridHeight);
    static std::string DotLeaders(std::string label, float room, const std::function<float(const std::string&)>& width);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void InitNonSteam() override;
    void OnChildMouseDown(const KelViewEventArgs& e) override;
    void OnChildClick(const KelViewEventArgs& e) override;

    void InitPerson();
    void AddStatLines();
    void UpdateFriendButton();
    void AddItem();
    void ScrollTo(int index);
    void ScrollTo(const RectTransform& item);
    void ShowInvitation();

    Handle<ScrollView> m_scrollRect;
    Handle<BKController> m_user;
    Handle<BKController> m_levelCont;
    Handle<BKController> m_kdCont;
    Handle<BKController> m_wlCont;
    Handle<RectTransform> m_statParent;
    Handle<BKController> m_panelChevrons;
    Handle<BKController> m_panelInfoPerson;
    Handle<BKController> m_btnCloseChevrons;
    Handle<BKController> m_itemRank;
    Handle<BKController> m_buttonFriend;
    Handle<BKController> m_buttonInvite;
    Handle<BKController> m_buttonPost;
    Handle<BKController> m_invite;
    Handle<RectTransform> m_ranksParent;
    Handle<GridLayout> m_grid;
    std::vector<Color> m_locksColors;

    int m_current = 0;
    std::shared_ptr<RanksInfo> m_info;
    std::shared_ptr<PersonalStatistics> m_content;
    List m_items;
    ISocialSettings* m_socialSettings = nullptr;
};

}  // namespace Orv
