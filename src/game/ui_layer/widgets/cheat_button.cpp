/*
 * Connects a view's click to the sending of a configured cheat message, with the injected UI added
 * as a subscriber on the first frame.
 */
#include "game/ui_layer/widgets/cheat_button.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/ui_framework/core/kel_view.h"

namespace Orv {

void CheatButton::Describe(Fields& fields) {
    fields.Optional("messageOnUse", m_messageOnUse);
    fields.Optional("cheat", m_cheat);
    fields.Optional("value", m_value);
}

void CheatButton::Inject(Container& services) {
    services.Fill(m_ui);
}

void CheatButton::OnFirstFrame() {
    AddSubscriber(*m_ui);
    // Without a view on the same object no click is heard, and Click has to be called from code.
    if (auto* view = GetComponent<KelView>()) {
        view->OnState.Subscribe(*this, [this](const KelViewEventArgs& e) {
            if (e.Is(KelViewEvent::Click)) Click();
        });
    }
}

}  // namespace Orv
