/*
 * Registers places on the tutorial map with the battle tutorial and switches them off as authored.
 */
#include "game/hangar/tutorial/tutorial_target.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/hangar/tutorial/battle_tutorial.h"

namespace Orv {

void TutorialTarget::Describe(Fields& fields) {
    fields.Optional("id", m_id);
    fields.Optional("root", m_root);
    fields.Optional("disableOnStart", m_disableOnStart);
    fields.Optional("disableOnComplete", m_disableOnComplete);
}

void TutorialTarget::Inject(Container& services) {
    services.Fill(m_world);
}

void TutorialTarget::OnFirstFrame() {
    // Registration precedes the switch-off, so a target that starts disabled is already known to
    // the tutorial and can be enabled later. Without a battle tutorial in the world, only the
    // switch-off applies.
    if (auto* tutorial = m_world->FindComponent<BattleTutorial>()) tutorial->AddTutorialTarget(*this);
    if (m_disableOnStart) SetActive(false);
}

void TutorialTarget::Complete() {
    if (m_disableOnComplete) SetActive(false);
}

void TutorialHolder::Describe(Fields& fields) {
    fields.Optional("wrapper", m_wrapper);
}

}  // namespace Orv
