#pragma once

#include "game/social/offers/games_container.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class Resources;
}  // namespace Engine

namespace Orv {

/// The maker's other games, one card each; a card opens its game's store page and goes back to the hangar.
class WndOurGames final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void AddCard(int index);

    Handle<RectTransform> grid;
    Handle<BKController> content;
    Handle<BKController> scrollBar;
    List items;
    std::vector<std::shared_ptr<GameItem>> games;  ///< As the template lists them.
    Engine::Resources* m_resources = nullptr;
};

}  // namespace Orv
