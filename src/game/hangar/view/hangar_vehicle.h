#pragma once

#include "engine/scene/component.h"
#include "game/contracts/effects/cam_look_point.h"
#include "game/game_data/legacy/legacy_records.h"

namespace Engine {
class Mesh;
class Renderer;
}  // namespace Engine

namespace Orv {

/// A vehicle of the older catalogue, on an object named "id_group_technicalName".
class HangarVehicle final : public Component {
public:
    void Describe(Fields& fields) override;

    const UnitInfo& Info() const { return m_info; }
    /// From a record of the older catalogue.
    void LoadInfo(const Json& record) { m_info.LoadFromDictionary(record); }
    /// Throws when the name does not begin with a number.
    int IdFromObjectName() const { return std::stoi(Owner().Name()); }
    /// Reports a name of another form, and gives nothing.
    std::string TechnicalName() const;
    /// The child "Body", or else "Mesh". These three are null without one.
    SceneObject* Body() const;
    Renderer* BodyRenderer() const;
    std::shared_ptr<Mesh> BodyMesh() const;

private:
    UnitInfo m_info;
};

/// Where a camera looks for each part of a vehicle.
class CameraLookPoints final : public Component {
public:
    CamLookPoint engine;
    CamLookPoint cannon;
    CamLookPoint reloader;
    CamLookPoint armor;
    CamLookPoint tracks;
    CamLookPoint decal;

    void Describe(Fields& fields) override;
};

/// How the hangar's camera looks at one vehicle.
class HangarVehicleCamParams final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The depth that the camera moves up to.
    float MinDistanceToVehicle() const { return m_minDistanceToVehicle; }
    /// On the child "CamLookPoints"; null without one.
    Orv::CameraLookPoints* CameraLookPoints() const;

private:
    float m_minDistanceToVehicle = -8;  ///< Metres along the camera's axis; negative is in front of it.
};

}  // namespace Orv
