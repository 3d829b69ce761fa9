#pragma once

#include "game/contracts/clans/clan_rank.h"
#include "game/contracts/game_data/i_entity.h"
#include "game/menus/rating/popup_type.h"
#include "game/social/friends/ui_player_info.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class World;
}  // namespace Engine

namespace Orv {

class BKInput;
class ItemChat;

/// The actions on another player, over the line of a chat or of a list that names them. Which ones it offers follows from
/// where it was opened, the player's clan rank and level, and whether the player moderates.
class WndPopupPlayer final : public BKController {
public:
    ENUM(PopupButton, Write, Quote, Info, Friend, Clan, BlackList, Ban);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Setup(const KelParams& param) override;

private:
    void OnChildClick(const KelViewEventArgs& e) override;

    void CreateButton();
    void UpdateButtons();
    void UpdateButton(KelController& button, bool enable, const SharedSprite& sprite, const std::string& name) const;
    bool HasOwnClan() const;
    /// The player's rank in their clan, or `None` without one.
    ClanRank OwnRank() const;
    void Write();
    void Quote();

    Handle<RectTransform> m_itemsParent;
    std::shared_ptr<Template> m_popupButtonPrefab;
    Color m_copyColorMess;
    PopupType m_popupType = PopupType::None;
    List m_popupButtonsList;
    std::vector<PopupButton> m_popupButtons;
    std::shared_ptr<UIPlayerInfo> m_playerInfo;
    /// The chat may drop the line while the popup is open; then its actions do nothing.
    Handle<ItemChat> m_chatItem;
    Handle<BKInput> m_input;
    SharedSprite m_redButton;
    SharedSprite m_blueButton;
    SharedSprite m_greenButton;
    Engine::World* m_world = nullptr;
};

}  // namespace Orv
