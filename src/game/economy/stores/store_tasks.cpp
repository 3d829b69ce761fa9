/*
 * Sends the server a request to update the task in a slot, after checking that the slot holds a
 * task and that its price, if it has one, can be paid.
 */
#include "game/economy/stores/store_tasks.h"

#include "engine/inject/container.h"
#include "game/contracts/economy/i_task_manager.h"
#include "game/contracts/messages/task_update_message.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {

void StoreTasks::Inject(Container& services) {
    SubStore::Inject(services);
    services.Fill(m_taskManager);
}

void StoreTasks::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::TaskUpdate) return;
    const auto task = m_taskManager->TaskInSlot(Unpack<TaskUpdateMessage>(parameters).slot);
    if (!task) return;
    // An update without a price skips the money check and goes straight to the server.
    if (const auto price = m_taskManager->UpdatePrice(*task); price && !Afford(*price))
        return m_logger->Warning("Task updating failed: not enough money!");
    Request(DataKey::TaskUpdate, {.ints = IntFields{{"slot", task->Slot()}}});
}

}  // namespace Orv
