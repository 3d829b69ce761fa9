/*
 * Loads shell kinds from asset fields and finds them by name or id. The holder refuses an empty
 * list on loading, and its look-ups rely on that when they fall back to the first shell. They
 * return references into the holder's own list, so these must not outlive it.
 */
#include "game/game_data/weapons/shell_item.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"

namespace Orv {

// The values of a shell in flight, such as its owner and damage, are not asset fields and so are
// absent here.
void ShellItem::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("name", name);
    fields.Optional("type", type);
    fields.Optional("prefabName", prefabName);
    fields.Optional("trackingOwnersEnabled", trackingOwnersEnabled);
    fields.Optional("speed", speed);
    fields.Optional("maxDistance", maxDistance);
    fields.Optional("radius", radius);
    fields.Optional("shotSound", shotSound);
    fields.Optional("shotSounds", shotSounds);
    fields.Optional("blowSound", blowSound);
    fields.Optional("blowSounds", blowSounds);
    fields.Optional("hitPrefab", hitPrefab);
    fields.Optional("terrainHitPrefab", terrainHitPrefab);
    fields.Optional("continuousFire", continuousFire);
    fields.Optional("isPrimary", isPrimary);
}

bool ShellItem::BotOwns() const {
    constexpr int kFirstBotId = 900;
    // Owner ids from 900 up are bots: 899 is a player, 900 a bot.
    return ownerId >= kFirstBotId;
}

std::shared_ptr<AudioClip> ShellItem::ShotSound() const {
    // With neither several sounds nor a single one the result is null.
    return shotSounds.empty() ? shotSound : Random::Presentation().Pick(shotSounds);
}

std::string ShellItem::ToString() const {
    return Format("GunShellInfo: Name = {0}, Prefab = {1}, Speed = {2}, MaxDistance = {3}, Radius = {4}", name, prefabName, speed,
                  maxDistance, radius);
}

void ShellItemHolder::Describe(Fields& fields) {
    fields.Required("content", m_content);
    if (m_content.empty()) fields.Fail("there must be at least one shell");
}

std::vector<std::string> ShellItemHolder::GetNames() const {
    std::vector<std::string> names;
    names.reserve(m_content.size());
    for (const ShellItem& item : m_content) names.push_back(item.name);
    return names;
}

const ShellItem& ShellItemHolder::GetByName(std::string_view name) const {
    // When names repeat, the first match wins.
    const auto found = std::ranges::find(m_content, name, &ShellItem::name);
    return found != m_content.end() ? *found : m_content.front();
}

const ShellItem& ShellItemHolder::GetById(int id) const {
    const auto found = std::ranges::find(m_content, id, &ShellItem::id);
    // An unknown id gives no error, so callers that must tell should compare the returned id.
    return found != m_content.end() ? *found : m_content.front();
}

}  // namespace Orv
