#pragma once

#include "game/contracts/clans/clan.h"
#include "game/menus/clans/member_rows.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class Slider;
}

namespace Orv {

class IFriendsManager;

/// The fees tab of the clan window: the common fee that the commander sets, the player's own fee, every member's fee, and a
/// popup with a slider that changes one of the two.
class ClansFees final : public BKController {
public:
    static constexpr int kCommonFeeButton = 11;
    static constexpr int kPersonalFeeButton = 12;
    static constexpr int kConfirm = 21;
    static constexpr int kCancel = 22;
    static constexpr int kDown = 31;
    static constexpr int kUp = 32;
    static constexpr int kHighestCommonFee = 60;    ///< Percent.
    static constexpr int kHighestPersonalFee = 90;  ///< Percent.

    /// The slider's range, in percent: the common fee from nothing, the personal one from the common fee.
    static std::pair<int, int> Limits(bool common, int commonFee);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    void UpdateUI();
    void SetupFeePanel(bool common);
    bool EditsCommonFee() const { return m_commonFee; }

private:
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnChildMouseDown(const KelViewEventArgs& e) override;
    void OnChildMouseHold(const KelViewEventArgs& e) override;

    void OnSliderChange();
    void Step(float by);
    void SetupMembersPanel();
    int StartingFee() const;
    const ClanMember* Me() const;
    bool IsPopupOpen() const;

    Handle<BKController> m_panelLeft;
    Handle<RectTransform> m_content;
    Handle<BKController> m_change;
    Handle<BKController> m_changeButton1;
    Handle<BKController> m_buttonCommonFee;
    Handle<Engine::Slider> m_slider;
    Handle<BKController> m_sliderCont;

    std::shared_ptr<Clan> m_clan;
    std::vector<ClanMember> m_clanMembers;
    MemberRows m_items;
    bool m_commonFee = false;
    std::string m_clanName;
    IFriendsManager* m_friendsManager = nullptr;
};

}  // namespace Orv
