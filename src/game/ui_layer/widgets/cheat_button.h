#pragma once

#include "game/contracts/messages/cheat_message.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

class IUI;

/// A developer's button: it hands a cheat and its value to the UI.
class CheatButton final : public MonoSenderBase {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Click() { Event(m_messageOnUse, Pack(CheatMessage{.cheat = m_cheat, .number = m_value})); }

private:
    void OnFirstFrame() override;

    IUI* m_ui = nullptr;
    Message m_messageOnUse = Message::Cheat;
    Cheat m_cheat = Cheat::None;
    float m_value = 0;  ///< In the cheat's own unit.
};

}  // namespace Orv
