/*
 * Keeps one pool of reusable shells for each shell name and makes new ones only when a pool is
 * empty. `GetShell` takes a shell out and places it, still switched off; the caller then activates
 * it, and `Shell::Disactivate` brings it back through `Return`.
 */
#include "game/combat/shells/shell_pool.h"

#include "engine/inject/container.h"
#include "engine/render/render_system.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/combat/shells/shell.h"
#include "game/contracts/effects/i_effects.h"
#include "game/contracts/game_data/i_game_data.h"

namespace Orv {

// At quality level 2 or above `Shell_1` becomes `Shell_1_max`; below that, or without a renderer,
// `Shell_1_min`. A pool picks its template once, when it is built.
std::string ShellPool::GetShellName(std::string_view name) {
    constexpr int kHighQuality = 2;
    const auto* renderer = World::Current().Find<RenderSystem>();
    return fmt::format("{}_{}", name, renderer && renderer->quality.level >= kHighQuality ? "max" : "min");
}

std::string ShellPool::GetShellResPath(std::string_view name) {
    return fmt::format("{}/Shells/{}", IGameData::CurInterface(), GetShellName(name));
}

ShellPool::ShellPool(std::string_view shellName, IEffects& effects, Resources& resources)
    : m_shellPrefab(resources.TryLoad<Template>(GetShellResPath(shellName))), m_effects(effects) {}

Shell* ShellPool::FromPool() {
    // Shells destroyed while they waited leave null handles, which must go before the front one is
    // used.
    std::erase(m_shells, nullptr);
    if (m_shells.empty()) return AddShell();
    Shell* shell = m_shells.front().Get();
    m_shells.pop_front();
    return shell;
}

// A shell returned twice is kept once, or two shooters could be given the same one.
void ShellPool::Return(Shell& shell) {
    if (std::ranges::count(m_shells, Handle<Shell>(shell)) == 0) m_shells.emplace_back(shell);
}

// Null when the template is missing or carries no `Shell`. A new shell isn't listed here; it joins
// the pool on its first return.
Shell* ShellPool::AddShell() {
    if (!m_shellPrefab) return nullptr;
    SceneObject& made = Instantiate(*m_shellPrefab);
    made.SetActive(false);
    auto* shell = made.GetComponent<Shell>();
    if (shell) shell->Init(m_effects, *this);
    return shell;
}

void ShellPoolManager::Inject(Container& services) {
    services.Fill(m_effects, m_resources);
}

Shell* ShellPoolManager::GetShell(const std::string& shellName, const Vec3& position, const Quat& rotation) {
    Shell* shell = Preload(shellName).FromPool();
    if (shell) shell->Owner().SetPose(position, rotation);
    return shell;
}

ShellPool& ShellPoolManager::Preload(const std::string& shellName) {
    // A new name leaves an empty slot, which the next line fills. Pools are held by pointer, so
    // they stay put while the map grows.
    auto& pool = m_pools[shellName];
    if (!pool) pool = std::make_unique<ShellPool>(shellName, *m_effects, *m_resources);
    return *pool;
}

}  // namespace Orv
