#pragma once

#include "game/contracts/battle/player_data.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class ISceneManager;

/// What a row of a team's table is set up with.
struct BattlePlayerSetup {
    SharedPlayer player;
    bool showsPlace = false;
};

/// One row of a team's table. It is set up with its player, and with true to show its place, which is its index plus one.
class ItemBattlePlayer final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void UpdateUI(const SharedPlayer& player);
    const SharedPlayer& Player() const { return m_player; }
    int Team() const { return m_player ? m_player->Team() : -1; }
    int PlayerId() const { return m_player ? m_player->ID() : -1; }
    bool IsMe() const { return m_player && m_player->IsMe(); }
    SharedSprite GetUnitClassIcon() const;

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    bool IsInTheFight() const;

    Handle<RectTransform> m_placeElement;
    ISceneManager* m_sceneManager = nullptr;
    SharedPlayer m_player;
};

/// The small rank badge of a level.
SharedSprite SmallChevron(int level);

}  // namespace Orv
