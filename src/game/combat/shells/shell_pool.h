#pragma once

#include <deque>

#include "game/foundation/prelude.h"

namespace Engine {
class Resources;
class Template;
}  // namespace Engine

namespace Orv {

class IEffects;
class Shell;

/// The waiting shells of one name, first in, first out.
class ShellPool final : public virtual Object {
public:
    /// These two end in the suffix of the graphics quality.
    static std::string GetShellName(std::string_view name);
    static std::string GetShellResPath(std::string_view name);

    ShellPool(std::string_view shellName, IEffects& effects, Resources& resources);

    /// Inactive; null when the name has no template.
    Shell* FromPool();
    void Return(Shell& shell);

private:
    Shell* AddShell();

    std::deque<Handle<Shell>> m_shells;
    std::shared_ptr<Template> m_shellPrefab;
    IEffects& m_effects;
};

/// A battle's pools of shells, so that firing makes and destroys no objects.
class ShellPoolManager final : public virtual Object {
public:
    void Inject(Container& services) override;

    /// Placed, and inactive until it is activated; null when the name has no template.
    Shell* GetShell(const std::string& shellName, const Vec3& position, const Quat& rotation);
    ShellPool& Preload(const std::string& shellName);
    void ClearAllPools() { m_pools.clear(); }

private:
    OrderedMap<std::string, std::unique_ptr<ShellPool>> m_pools;
    IEffects* m_effects = nullptr;
    Resources* m_resources = nullptr;
};

}  // namespace Orv
