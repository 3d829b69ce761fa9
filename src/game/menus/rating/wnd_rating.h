#pragma once

#include "game/contracts/battle/request_scores_type.h"
#include "game/social/ratings/ratings.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class Input;
class ScrollView;
}  // namespace Engine

namespace Orv {

class ClansTournament;
class IDevelopmentData;
class IStatistics;
class PanelTabs;

/// The weekly leaderboards, one tab for each area: the podium, the player's own place and the whole list, or on the clan tab
/// the tournament of clans. After a battle in which the player passed others, the player's line climbs to its new place.
class WndRating final : public BKController {
public:
    static constexpr int kBackButton = 100;
    static constexpr int kMoreButton = 55;
    static constexpr float kLineStep = 80;  ///< Canvas units; between two lines, as the list's height and the climb count it.

    /// Whether a climb in `area` is shown, given the player's places.
    static bool AnimatesClimb(RatingArea area, const OrderedMap<RatingArea, int>& places);
    /// The list's scroll position that shows line `target` of `lines`, when `visible` lines fit: 1 is the top.
    static float ScrollPosition(int target, int lines, int visible);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    RatingArea CurrentTab() const { return m_currentTab1; }
    bool IsAnimating() const { return m_isAnimating; }
    bool IsListShown() const { return m_isListData; }
    /// The lines in their order on screen.
    const List& Lines() const { return m_items; }
    /// Starts the climb from line `from` to line `to` at once.
    void Animate(int from, int to);

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnFrame() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;

    void ChangeTab1(int index);
    void ButtonBack();
    void ShowList();
    void HideList();
    /// Shows the window's own way back only where it does what the top panel's does not: after a battle, which has no top
    /// panel, and from the whole list to the summary.
    void ShowOwnBack();
    void Clear();
    void UpdateUI();
    void UpdateList();
    /// Finds the rows of the player's place before and after the climb, and where the climb shows, moves the player back
    /// to the row before it. Tells whether it shows.
    bool ReorderForClimb();
    /// What a row says while the climb is still to come: the rows that the player passes each stand a place higher.
    int PlaceBeforeClimb(int row) const;
    void FillRow(KelController& line, const Rating& entry, int place) const;
    void SetupPlace(KelController& panel, const Rating& entry) const;
    void SetupPlaceInList(KelController& panel, const Rating& entry) const;
    void ClickFirstClan();
    void StopClimb();

    float ScrollTo(int target) const;
    void MoveStart(KelController& line);
    void UpdatePlace();
    void MoveLine(int index);
    void Land();

    float m_itemSize = 110;     ///< Canvas units.
    float m_animationTime = 4;  ///< Seconds.
    Handle<RectTransform> m_content;
    Handle<PanelTabs> m_tabs1;
    Handle<PanelTabs> m_tabs2;
    Handle<BKController> m_top;
    Handle<BKController> m_listCont;
    Handle<BKController> m_btnMore;
    Handle<BKController> m_scrollBar;
    Handle<BKController> m_awardLine;
    Handle<ScrollView> m_scrollC;
    Handle<BKController> m_myPlace;
    std::vector<Handle<BKController>> m_places;
    std::vector<Handle<BKController>> m_placesInList;
    Handle<ClansTournament> m_panelTournament;
    int m_sound1 = kNone;
    int m_sound2 = kNone;
    int m_sound3 = kNone;

    RatingArea m_tabWithAnimation = RatingArea::World;
    int m_from = 0;
    int m_to = 0;
    bool m_cleared = false;
    bool m_doAnimate = false;
    bool m_isAnimating = false;
    Vec2 m_animatePlaces{0, 0};   ///< The old place and the new.
    Vec2 m_animateIndexes{0, 0};  ///< The line of the old place and that of the new.
    std::shared_ptr<Ratings> m_ratings;
    RatingArea m_currentTab1 = RatingArea::World;
    RatingPeriod m_currentTab2 = RatingPeriod::Week;
    List m_items;
    List m_through;
    RequestScoresType m_type = RequestScoresType::None;
    Rating::List m_list;
    bool m_isListData = false;
    Handle<KelController> m_animatingCont;

    IStatistics* m_statistics = nullptr;
    IDevelopmentData* m_developmentData = nullptr;
    const Engine::Input* m_inputDevices = nullptr;
};

}  // namespace Orv
