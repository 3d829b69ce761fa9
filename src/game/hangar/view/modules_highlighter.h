#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/sender.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Orv {

class IStore;
class IUI;
class MaterialsContainer;

/// How a module of a hangar model shows that it is being looked at.
ENUM(ModuleSwitchType, None, SwitchShader, SwitchObjects);

/// One module of a hangar model: its parts, and how they show it.
struct ModuleHighlighter {
    ModuleType type = ModuleType::None;
    ModuleSwitchType switchType = ModuleSwitchType::SwitchObjects;
    std::vector<Handle<SceneObject>> models;
    std::vector<Handle<Renderer>> moduleRenderers;  ///< Built on first use.

    void Describe(Fields& fields);
    const std::vector<Handle<Renderer>>& ModuleRenderers();
};

/// Shows which module of a hangar vehicle is being looked at: it puts the hologram on that module's parts, or switches on
/// their alternative parts, and gives the others back their own look.
class ModulesHighlighter final : public Component, public virtual ISubscriber {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    std::string Description() const override;

    void SelectModule(ModuleType type);
    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;

    const std::vector<Handle<Renderer>>& ModulesRenderers();
    void Enable(ModuleHighlighter& entry, ModuleType chosen);
    /// Records what every part wears now, but the hologram.
    void Record();
    bool WearsHologram(const Renderer& renderer) const;
    void Recover();
    void OnStoreCallBack(const Parameters& parameters);

    std::shared_ptr<Material> m_hologramMaterial;
    std::vector<ModuleHighlighter> m_highlighters;
    std::string m_hologramParam = "_BumpMap";
    Handle<MaterialsContainer> m_container;
    std::optional<std::vector<Handle<Renderer>>> m_modulesRenderers;
    IUI* m_ui = nullptr;
    IStore* m_store = nullptr;
};

}  // namespace Orv
