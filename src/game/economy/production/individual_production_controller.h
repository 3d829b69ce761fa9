#pragma once

#include "game/economy/production/production_order.h"
#include "game/economy/production/ui_production.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

struct ServerOptions;

class IDataHandler;

/// Sends the workshop's requests, and turns their answers into new cards.
class IndividualProductionController final : public MonoSenderBase, public virtual ISubscriber {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    /// What follows an accepted request.
    struct Outcome {
        DataKey key;
        Message card;
        bool showsDeal;
        bool isTaken;  ///< The goods were taken, and the production is offered again.
    };

private:
    void OnFirstFrame() override;
    void Request(const ProductionOrder& order);
    void OnAnswer(const Parameters& parameters);
    void Renew(const Outcome& outcome, const Parameters& parameters);
    void ShowNewMines();
    void ShowBox(const char* text);

    UiProduction::Services m_services;
    IDataHandler* m_dataHandler = nullptr;
    const ServerOptions* m_serverOptions = nullptr;
    int m_currentId = -1;  ///< The production of the last request.
};

}  // namespace Orv
