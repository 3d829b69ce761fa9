/*
 * Picks one entry from a list of settings by the renderer's quality level and applies its two
 * object lists. It does so on the first frame and again at each QualityLevelChanged event.
 */
#include "game/effects/quality/quality_cutter.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/helpers/scene_helpers.h"

namespace Orv {

void QualityCutter::QualityCutterSetting::Describe(Fields& fields) {
    fields.Required("qualityLevel", qualityLevel);
    fields.Optional("objectsToEnable", objectsToEnable);
    fields.Optional("objectsToDisable", objectsToDisable);
}

void QualityCutter::Describe(Fields& fields) {
    fields.Optional("settings", m_settings);
}

void QualityCutter::Inject(Container& services) {
    m_renderer = &services.Get<RenderSystem>();
}

void QualityCutter::OnCreated() {
    Dispatcher::Subscribe(EventId::QualityLevelChanged, *this, &QualityCutter::Refresh);
}

void QualityCutter::Refresh() {
    if (m_settings.empty()) return Log::Error("Quality cutter settings not found!");
    const int level = m_renderer->quality.level;
    const QualityCutterSetting* closest = nullptr;
    // The first entry is left out because it serves whenever nothing else fits, whatever its own
    // level. With entries 0, 2 and 4, level 3 picks 2 and level 1 falls back to the first. Of two
    // equal levels the earlier wins.
    for (const QualityCutterSetting& setting : std::span(m_settings).subspan(1)) {
        if (setting.qualityLevel <= level && (!closest || setting.qualityLevel > closest->qualityLevel)) closest = &setting;
    }
    const QualityCutterSetting& current = closest ? *closest : m_settings.front();
    // Disabling comes first, so an object in both lists ends up enabled.
    MiscTools::SetObjectsActivity(current.objectsToDisable, false);
    MiscTools::SetObjectsActivity(current.objectsToEnable, true);
}

}  // namespace Orv
