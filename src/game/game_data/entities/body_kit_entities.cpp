/*
 * Works out what a camouflage or decal would change on a unit, and builds the materials and
 * previews for camouflages. The rows for the selected unit compare this kit with the one already
 * in the same slot, so the figures differ for an empty slot, this very kit and another kit. Damage
 * is handled apart, with one row for each shell. Materials are painted on a copy, which leaves the
 * given one unchanged.
 */
#include "game/game_data/entities/body_kit_entities.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/contracts/effects/camouflages_so.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/profile/i_unit.h"

namespace Orv {
namespace {

constexpr int kCamouflageSlot = 0;
constexpr int kDecalSlot = 1;

// A share of 0.05 gives a value of 5, a change of -5, the raw share 0.05 and 5 percent.
UIParameter AbsorptionRow(float share) {
    const float percent = share * 100;
    return {Setting::DefaultDamageAbsorption, Clamper(percent), -percent, share, percent};
}

/// What a kit adds to a value once another has been taken out of it, and the change from one kit to the other.
std::pair<float, float> Exchange(const IConsumable& installed, const IConsumable& kit, Setting name,
                                 const Clamper& withInstalled) {
    // The installed kit's effect is taken out before the new kit's gain is reckoned. If that
    // removal is a change of -10 and the new kit then adds 15, the result is {15, 5}.
    const float gain = kit.GetDelta(name, Clamper(installed.GetUnDelta(name, withInstalled, true))).Max();
    return {gain, gain + installed.GetUnDelta(name, withInstalled, false)};
}

}  // namespace

// Each kind of kit has its own slot, so a camouflage is compared only with a camouflage. Callers
// treat a null result as an empty slot.
std::shared_ptr<IConsumable> BodyKitEntity::InstalledOn(IUnitHangar& unit) const {
    return unit.InstalledConsumables().GetBySlot(IsCamouflage() ? kCamouflageSlot : kDecalSlot);
}

// Rows follow the order of the unit's settings and include only those on the display list.
// Absorption is shown for camouflages alone and comes from the kit's own parameter, not from the
// unit. With no unit selected the list is empty.
std::vector<UIParameter> BodyKitEntity::UIParameters() const {
    IUnitHangar* unit = m_mainData->SelectedHangarUnit();
    std::vector<UIParameter> rows;
    if (!unit) return rows;
    for (const Setting name : unit->Settings().Names()) {
        if (std::ranges::count(m_mainData->DisplayingParameters(), name) == 0) continue;
        if (name == Setting::Damage) {
            std::ranges::copy(GetDamage(*unit), std::back_inserter(rows));
        } else if (name != Setting::DefaultDamageAbsorption) {
            rows.push_back(RowOf(name, *unit));
        } else if (IsCamouflage()) {
            rows.push_back(AbsorptionRow(Parameters()[name].Max()));
        }
    }
    return rows;
}

UIParameter BodyKitEntity::RowOf(Setting name, IUnitHangar& unit) const {
    UIParameter row{name, {unit.Settings()[name].Max(), unit.GetMaxParameter(name)}};
    // A kit that does not affect this setting still gets a row, with just the unit's value and its
    // maximum.
    if (Parameters()[name].IsZero()) return row;

    const Clamper bare = unit.UnconsumabledSettings()[name];
    const Clamper gain = GetDelta(name, bare);
    row.deltaPercent = Parameters()[name].Max();
    row.origDeltaValue = IsCamouflage() ? gain.Current() : gain.Max();
    const auto installed = InstalledOn(unit);
    if (!installed) {
        row.deltaValue = gain.Max();
    } else if (installed->ID() != ID()) {
        // Both gains start from the value without consumables, so the installed kit's gain is
        // added back before the exchange. When this same kit is installed, neither branch runs and
        // deltaValue keeps its initial value.
        row.deltaValue = Exchange(*installed, *this, name, bare + installed->GetDelta(name, bare)).second;
    }
    return row;
}

std::vector<UIParameter> BodyKitEntity::GetDamage(IUnitHangar& unit) const {
    std::vector<UIParameter> rows;
    if (!Parameters().Contains(Setting::Damage)) return rows;
    const auto installed = InstalledOn(unit);
    for (const IConsumableEntity* shell : ShellsOf(unit)) {
        const Clamper damage = shell->GetRealDamage(unit);
        UIParameter& row = rows.emplace_back(DamageRow(*shell, damage));
        row.deltaPercent = Parameters()[Setting::Damage].Max();
        if (!installed) {
            row.deltaValue = row.origDeltaValue = GetDelta(Setting::Damage, damage).Max();
        } else if (installed->ID() == ID()) {
            // The damage already includes this kit, so its gain is found by removing it and
            // turning the sign round. There is nothing further to gain, and deltaValue is left
            // alone.
            row.origDeltaValue = -GetUnDelta(Setting::Damage, damage, false);
        } else {
            // For an exchange of {15, 5}, origDeltaValue shows the kit's full gain of 15 and
            // deltaValue the 5 gained over the installed kit.
            std::tie(row.origDeltaValue, row.deltaValue) = Exchange(*installed, *this, Setting::Damage, damage);
        }
    }
    return rows;
}

void CamouflageEntity::Apply(IUnitHangar& unit) const {
    ApplyShareOf(unit.BaseSettings(), unit);
}

void CamouflageColorSet::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("location", location);
    fields.Required("colors", colors);
}

void StandardCamouflageEntity::Describe(Fields& fields) {
    CamouflageEntity::Describe(fields);
    fields.Optional("maskPropertyKey", m_maskPropertyKey);
    fields.Optional("textureMask", m_textureMask);
    fields.Optional("tiling", m_tiling);
    fields.Optional("colorSets", m_colorSets);
    fields.Optional("isNational", m_isNational);
}

OrderedMap<std::string, Color> StandardCamouflageEntity::GetColorSet(FXLocation location) const {
    if (m_colorSets.empty()) return {};
    const auto own = std::ranges::find(m_colorSets, location, &CamouflageColorSet::location);
    // A location without colours of its own uses the first set, so the order of the sets matters.
    // Having no sets at all gives an empty map.
    return (own != m_colorSets.end() ? *own : m_colorSets.front()).colors;
}

SharedSprite StandardCamouflageEntity::GetSpritePreview(int camoType) const {
    if (camoType < 0 || camoType >= std::ssize(m_colorSets)) return SpritePreview();
    if (Previews().empty()) return nullptr;
    // The first preview is the general one.
    if (camoType + 1 < std::ssize(Previews())) return Previews()[camoType + 1];
    Log::Error("Camo '{}' has not got preview '{}'", AssetName(), camoType + 1);
    return SpritePreview();
}

std::shared_ptr<Material> StandardCamouflageEntity::CreateCamouflage(const Material& material, FXLocation location) const {
    auto painted = std::make_shared<Material>(material);
    // Without a mask the caller still gets its own copy of the material, only unpainted.
    if (!m_textureMask) return painted;
    painted->SetKeyword("PAINTED", true);
    painted->SetTexture(m_maskPropertyKey, m_textureMask);
    // The scale's property name is built from the mask's: "_Mask" would give "_MaskScale". The
    // shader has to use the same pair of names.
    painted->SetVector(m_maskPropertyKey + "Scale", Vec3(m_tiling, 0));
    for (const auto& [key, color] : GetColorSet(location)) painted->SetColor(key, color);
    return painted;
}

void RainbowCamouflageEntity::Describe(Fields& fields) {
    CamouflageEntity::Describe(fields);
    fields.Required("camouflages", m_camouflages);
    fields.Optional("index", m_index);
    fields.Optional("cubeMap", m_cubeMap);
}

std::shared_ptr<Material> RainbowCamouflageEntity::CreateCamouflage(const Material& material, FXLocation) const {
    const auto& gradients = m_camouflages->iridescences;
    auto painted = std::make_shared<Material>(material);
    painted->shader = m_camouflages->megaCamoShader;
    // An index outside the gradients clears the texture instead of reading past the list, while a
    // missing cube map falls back to the shared default.
    painted->SetTexture("_Gradient", m_index >= 0 && m_index < std::ssize(gradients) ? gradients[m_index].Texture() : nullptr);
    painted->SetTexture("_Cubemap", m_cubeMap ? m_cubeMap : m_camouflages->defaultCubemap);
    return painted;
}

void DecalEntity::Describe(Fields& fields) {
    BodyKitEntity::Describe(fields);
    fields.Optional("tiling", m_tiling);
}

}  // namespace Orv
