/*
 * Shows the chosen module of a hangar model by changing materials or switching objects. On the
 * first frame the parts' own materials are recorded in a MaterialsContainer, which later gives
 * them back. Page and module messages from the bus end in SelectModule, which lets each
 * highlighter entry react to the choice on its own. Store messages either record the present look
 * as the new own look or bring the recorded one back.
 */
#include "game/hangar/view/modules_highlighter.h"

#include "engine/inject/container.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/contracts/economy/i_store.h"
#include "game/contracts/economy/store_action.h"
#include "game/contracts/messages/module_type_selected_message.h"
#include "game/contracts/messages/page_message.h"
#include "game/contracts/messages/store_call_back_message.h"
#include "game/contracts/profile/consumable_line.h"
#include "game/contracts/profile/universal_params.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/game_data/entities/bodykit_controller.h"
#include "game/hangar/view/materials_container.h"

namespace Orv {
namespace {

constexpr std::string_view kMainTexture = "_MainTex";

// Leaves out renderers that must keep their look: stickers, particle systems and objects with
// "Shadow" anywhere in their name, matched by case.
bool IsModulePart(const Renderer& renderer) {
    return renderer.Owner().Name().find("Shadow") == std::string::npos && !renderer.Owner().GetComponent<StickerKit>() &&
           !dynamic_cast<const ParticleSystem*>(&renderer);
}

}  // namespace

void ModuleHighlighter::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Optional("switchType", switchType);
    fields.Optional("models", models);
}

const std::vector<Handle<Renderer>>& ModuleHighlighter::ModuleRenderers() {
    // An empty result is not remembered: while no part has a renderer, each call searches again. A
    // renderer listed twice is taken once.
    if (!moduleRenderers.empty()) return moduleRenderers;
    for (const Handle<SceneObject>& part : models) {
        Renderer* renderer = part ? part->GetComponent<Renderer>() : nullptr;
        if (renderer && std::ranges::count(moduleRenderers, renderer, &Handle<Renderer>::Get) == 0)
            moduleRenderers.emplace_back(*renderer);
    }
    return moduleRenderers;
}

void ModulesHighlighter::Describe(Fields& fields) {
    fields.Optional("hologramMaterial", m_hologramMaterial);
    fields.Optional("highlighters", m_highlighters);
    fields.Optional("hologramParam", m_hologramParam);
}

void ModulesHighlighter::Inject(Container& services) {
    // Both services may be absent; later uses check for null.
    m_ui = services.TryGet<IUI>();
    m_store = services.TryGet<IStore>();
}

std::string ModulesHighlighter::Description() const {
    return "[ModulesHighlighter] " + Owner().Name();
}

void ModulesHighlighter::OnFirstFrame() {
    auto* container = GetComponent<MaterialsContainer>();
    m_container = container ? *container : Owner().AddComponent<MaterialsContainer>();
    // Recording must come before the first SelectModule, because choosing None gives back the
    // recorded materials. Subscribing comes last, so messages from these two senders find
    // m_container set and the look recorded.
    Record();
    SelectModule(ModuleType::None);
    if (m_ui) m_ui->AddSubscriber(*this);
    if (m_store) m_store->AddSubscriber(*this);
}

void ModulesHighlighter::OnDestroyed() {
    if (m_ui) m_ui->RemoveSubscriber(*this);
    if (m_store) m_store->RemoveSubscriber(*this);
}

const std::vector<Handle<Renderer>>& ModulesHighlighter::ModulesRenderers() {
    // The optional tells "not collected yet" from "collected, none found", so the search runs
    // once. Parts added to the model later are not picked up, and those destroyed since leave null
    // handles, which the loops skip.
    if (m_modulesRenderers) return *m_modulesRenderers;
    m_modulesRenderers.emplace();
    // Inactive children count too, since the alternative parts of SwitchObjects entries may be
    // switched off at this moment.
    for (const Handle<Renderer>& renderer : Owner().GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        if (renderer && IsModulePart(*renderer)) m_modulesRenderers->push_back(renderer);
    }
    return *m_modulesRenderers;
}

void ModulesHighlighter::Record() {
    for (const Handle<Renderer>& renderer : ModulesRenderers()) {
        // Recorded under the hologram, the hologram would become the module's own look.
        if (renderer && !WearsHologram(*renderer)) m_container->RewriteMaterial(*renderer);
    }
}

bool ModulesHighlighter::WearsHologram(const Renderer& renderer) const {
    // Without a hologram material nothing counts as wearing it. The empty check comes first, so a
    // renderer with no materials is not asked for one.
    return m_hologramMaterial && !renderer.materials.empty() && renderer.SharedMaterial() == m_hologramMaterial;
}

void ModulesHighlighter::Recover() {
    for (const Handle<Renderer>& renderer : ModulesRenderers()) {
        if (renderer) m_container->Recover(*renderer);
    }
}

void ModulesHighlighter::SelectModule(ModuleType type) {
    // Entries are handled in list order. If two of them share a renderer, the later one decides
    // what it wears, so an unchosen entry can take the hologram off again.
    for (ModuleHighlighter& entry : m_highlighters) Enable(entry, type);
}

void ModulesHighlighter::Enable(ModuleHighlighter& entry, ModuleType chosen) {
    switch (entry.switchType) {
    case ModuleSwitchType::SwitchShader: {
        const auto& renderers = entry.ModuleRenderers();
        if (chosen == entry.type) {
            // Without a hologram material or a live first renderer, the chosen module keeps the
            // look it has.
            if (!m_hologramMaterial || renderers.empty() || !renderers.front()) return;
            // All parts share one hologram material, so it takes its textures from the first
            // renderer alone. They come from the recorded material, not the worn one, which may
            // already be the hologram.
            if (const auto own = m_container->GetInitedMat(*renderers.front())) {
                m_hologramMaterial->SetTexture(kMainTexture, own->GetTexture(kMainTexture));
                m_hologramMaterial->SetTexture(m_hologramParam, own->GetTexture(m_hologramParam));
            }
            for (const Handle<Renderer>& renderer : renderers) {
                if (renderer) renderer->SetMaterial(m_hologramMaterial);
            }
        } else if (chosen != ModuleType::None) {
            // Another module was chosen, so only this entry's parts get their own look back; a
            // full Recover here could strip the hologram from a chosen entry handled earlier.
            for (const Handle<Renderer>& renderer : renderers) {
                if (renderer) m_container->Recover(*renderer);
            }
        } else {
            // With nothing chosen, every collected part is restored, including those that no entry
            // lists.
            Recover();
        }
        return;
    }
    case ModuleSwitchType::SwitchObjects:
        for (const Handle<SceneObject>& part : entry.models) {
            // These parts show only while their module is chosen. An entry for Damage is switched
            // on by SelectModule(Damage) and off by any other type, None included.
            if (part) part->SetActive(chosen == entry.type);
        }
        return;
    case ModuleSwitchType::None: return;
    }
}

void ModulesHighlighter::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::StoreCallBack: return OnStoreCallBack(parameters);
    case Message::Page:
        // Opening the weapon modules page highlights Damage from the start; any other page clears
        // the highlight.
        return SelectModule(Unpack<PageMessage>(parameters).page == BKPage::WeaponModules ? ModuleType::Damage
                                                                                          : ModuleType::None);
    case Message::ModuleTypeSelected:
        // A message without a module counts as None and restores the model.
        return SelectModule(Unpack<ModuleTypeSelectedMessage>(parameters).vehicleModule.value_or(ModuleType::None));
    default: return;
    }
}

void ModulesHighlighter::OnStoreCallBack(const Parameters& parameters) {
    const auto callBack = Unpack<StoreCallBackMessage>(parameters);
    // Other store actions leave the recorded materials alone.
    if (callBack.action != StoreActionType::Install && callBack.action != StoreActionType::SuccessBuy) return;
    // This must come before the first line is read below; a callback without lines changes
    // nothing.
    if (!callBack.lines || callBack.lines->empty()) return;
    const std::vector<UniversalParams>& sets = *callBack.lines;
    // The first line's slot tells the look: 0, the item brought a new one, to record; 1, the recorded one comes back.
    switch (ConsumableLine::FromParameters(sets.front()).slotId) {
    case 0: return Record();
    case 1: return Recover();
    default: return;
    }
}

}  // namespace Orv
