/*
 * Keeps a gold and a silver icon in opposite states from one flag.
 */
#include "game/hangar/widgets/money_icon.h"

#include "engine/assets/fields.h"

namespace Orv {

void MoneyIcon::Describe(Fields& fields) {
    fields.Optional("goGoldIcon", m_goGoldIcon);
    fields.Optional("goSilverIcon", m_goSilverIcon);
    fields.Optional("isGold", m_isGold);
}

void MoneyIcon::SetIsGold(bool isGold) {
    // std::exchange returns the old value, so setting the same value again does nothing.
    if (std::exchange(m_isGold, isGold) != isGold) SetState();
}

void MoneyIcon::SetState() {
    if (m_goGoldIcon) m_goGoldIcon->SetActive(m_isGold);
    if (m_goSilverIcon) m_goSilverIcon->SetActive(!m_isGold);
}

}  // namespace Orv
