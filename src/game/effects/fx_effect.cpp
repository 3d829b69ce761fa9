/*
 * Works out which asset path an effect loads from. Path() joins the resource name with a quality
 * folder from QualityToLoad() and, if HasVariantFor() finds one listed, a location folder.
 */
#include "game/effects/fx_effect.h"

#include "engine/assets/fields.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace Orv {

void FXLocationMapper::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Required("location", location);
    fields.Optional("path", path);
}

void FXQualityMapper::Describe(Fields& fields) {
    fields.Optional("name", name);
    // Required because QualityToLoad() matches on it; the name plays no part in that lookup.
    fields.Required("quality", quality);
    fields.Optional("locationMapper", locationMapper);
}

void FXEffect::Describe(Fields& fields) {
    Resource::Describe(fields);
    fields.Optional("role", type);
    fields.Optional("rotateEffect", rotateEffect);
    fields.Optional("setParent", setParent);
    fields.Optional("switchable", switchable);
    fields.Optional("qualityMapper", qualityMapper);
}

std::string FXEffect::Path() const {
    // Without the effects service there is no location to ask for, so the path is empty.
    if (!m_effects) return "";
    const FXLocation location = m_effects->Location();
    const std::string locationFolder = HasVariantFor(location) ? fmt::format("{}/", location) : "";
    // The resource name serves as both top folder and file name:
    // resource/quality/location/resource, or one folder fewer without a variant.
    return fmt::format("{0}/{1}/{2}{0}", resource, QualityToLoad(), locationFolder);
}

bool FXEffect::HasVariantFor(FXLocation location) const {
    // Common never gets a folder, even if listed. For others, a listing under any quality is
    // enough.
    return location != FXLocation::Common && std::ranges::any_of(qualityMapper, [&](const FXQualityMapper& mapper) {
               return std::ranges::count(mapper.locationMapper, location, &FXLocationMapper::location) > 0;
           });
}

FXQuality FXEffect::QualityToLoad() const {
    // Quality level 0 becomes enumerator value 1. A quality that no mapper lists falls back to
    // Common.
    const auto quality = static_cast<FXQuality>(m_world->Get<RenderSystem>().quality.level + 1);
    return std::ranges::count(qualityMapper, quality, &FXQualityMapper::quality) > 0 ? quality : FXQuality::Common;
}

}  // namespace Orv
