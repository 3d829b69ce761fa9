/*
 * Compares one setting with a list of wanted values and switches or destroys the owner object to
 * match. The first frame subscribes to the options and makes a first check; after that,
 * SettingsChanged messages lead back into the same check, either with the renderer's quality level
 * or with the value of the one setting being watched.
 */
#include "game/effects/quality/activator_by_quality.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/server_link/assets/i_scene_manager.h"

namespace Orv {

void ActivatorByQuality::Describe(Fields& fields) {
    fields.Optional("availableQualities", m_availableQualities);
    fields.Optional("parameter", m_parameter);
}

void ActivatorByQuality::Inject(Container& services) {
    m_options = &services.Get<IOptions>();
    m_sceneManager = &services.Get<ISceneManager>();
    m_renderer = &services.Get<RenderSystem>();
}

void ActivatorByQuality::OnFirstFrame() {
    m_options->AddSubscriber(*this);
    Check(m_renderer->quality.level);
}

void ActivatorByQuality::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::SettingsChanged) return;
    if (m_parameter == GameSettingsParameter::None) {
        Check(m_renderer->quality.level);
    } else if (SettingAnnouncement::FromParameters(parameters).setting == m_parameter) {
        Check(m_options->GetParameter(m_parameter));
    }
}

void ActivatorByQuality::Check(int quality) {
    const bool isWanted = std::ranges::count(m_availableQualities, quality) > 0;
    // With the default list of 0 and 1, level 2 is unwanted: outside battle the object goes
    // inactive, in battle it is destroyed. A wanted object is left as it is during battle.
    if (!m_sceneManager->InBattle()) {
        Owner().SetActive(isWanted);
    } else if (!isWanted) {
        Owner().Destroy();
    }
}

}  // namespace Orv
