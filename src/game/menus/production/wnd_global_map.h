#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

struct ServerOptions;

class IBank;
class IUI;
class ItemProduction;
class Production;

/// The page of the economy's productions: one card for each kind that the server offers, set up again with a new model
/// whenever a production's timer runs out.
class WndGlobalMap final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    const std::vector<Handle<ItemProduction>>& Items() const { return m_items; }

private:
    void Init() override;
    void AddCard(const std::shared_ptr<Production>& production, float delay);

    Handle<SceneObject> m_grid;
    std::vector<Handle<ItemProduction>> m_items;  ///< In the order made; a card's view index is its production's id.
    IUI* m_ui = nullptr;
    IBank* m_bank = nullptr;
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv
