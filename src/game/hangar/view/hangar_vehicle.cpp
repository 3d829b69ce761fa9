/*
 * Gives the rest of the hangar its view of a vehicle object: its record, the technical name in its
 * object name, its body's mesh, and the points a camera looks at. The lookups go by child name on
 * each call and keep nothing, so they follow changes to the object.
 */
#include "game/hangar/view/hangar_vehicle.h"

#include "engine/assets/fields.h"
#include "engine/render/mesh_renderer.h"

namespace Orv {

void HangarVehicle::Describe(Fields& fields) {
    if (Json record; fields.Optional("info", record)) m_info.LoadFromDictionary(record);
}

std::string HangarVehicle::TechnicalName() const {
    // "12_heavy_fox" gives "fox". "12_heavy_red_fox" has four groups and is refused, so a
    // technical name cannot contain an underscore.
    const auto groups = Split(Owner().Name(), "_");
    if (groups.size() == 3) return std::string(groups.back());
    Log::Error("Wrong template name <{}>! The name must have 3 groups, separated by '_' ", Owner().Name());
    return {};
}

SceneObject* HangarVehicle::Body() const {
    SceneObject* body = Owner().Find("Body");
    return body ? body : Owner().Find("Mesh");
}

Renderer* HangarVehicle::BodyRenderer() const {
    return Body() ? Body()->GetComponent<Renderer>() : nullptr;
}

std::shared_ptr<Mesh> HangarVehicle::BodyMesh() const {
    // The cast gives null for a missing renderer and for one of another kind, so one check covers
    // both.
    const auto* renderer = dynamic_cast<MeshRenderer*>(BodyRenderer());
    return renderer ? renderer->mesh : nullptr;
}

void CameraLookPoints::Describe(Fields& fields) {
    fields.Optional("engine", engine);
    fields.Optional("cannon", cannon);
    fields.Optional("reloader", reloader);
    fields.Optional("armor", armor);
    fields.Optional("tracks", tracks);
    fields.Optional("decal", decal);
}

void HangarVehicleCamParams::Describe(Fields& fields) {
    fields.Optional("minDistanceToVehicle", m_minDistanceToVehicle);
}

CameraLookPoints* HangarVehicleCamParams::CameraLookPoints() const {
    const SceneObject* points = Owner().Find("CamLookPoints");
    return points ? points->GetComponent<Orv::CameraLookPoints>() : nullptr;
}

}  // namespace Orv
