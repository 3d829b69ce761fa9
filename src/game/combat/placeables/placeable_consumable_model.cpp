/*
 * Rents out the visible models of laid devices, fits them to the ground and runs their effects in
 * turns. A rented model is placed first, then given its flag, colours and impact radius, and then
 * starts showing its effects. Placing tries candidate points in two steps: the parts test a point
 * and keep the result in `m_attempt`, and they move once none has refused it. Removal hides the
 * effects and then calls `done`, after which the model can be returned and wait under its
 * consumable id for the next device.
 */
#include "game/combat/placeables/placeable_consumable_model.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/renderer.h"
#include "engine/rooms/network_view.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/clans/clan_visual_settings.h"
#include "game/combat/placeables/placeable_consumable.h"
#include "game/contracts/effects/effect_request.h"
#include "game/contracts/vehicles/i_movable.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/effects/progress/progress_effects.h"
#include "game/effects/sound/unit/sound_settings_simple.h"
#include "game/foundation/geometry/areas.h"
#include "game/foundation/geometry/plane_vectors.h"

namespace Orv {
namespace {

// Rays for the ground start this far above the unit, so terrain slightly higher than the unit's
// position still lies below the start.
constexpr float kCandidateRise = 1;    ///< Metres.
constexpr float kModelSinking = 0.1f;  ///< Metres.
/// Along world x, a footprint's corners run clockwise from its left front.
constexpr Vec2 kFootprintAxis{1, 0};

Vec3 Centroid(Vec3 a, Vec3 b, Vec3 c) {
    return (a + b + c) / 3.0f;
}

/// The first four points of a vehicle's outline, in the world. Any other unit has none: its four corners are all at the origin.
std::array<Vec3, 4> Outline(const IUnitBehaviour* unit) {
    std::array<Vec3, 4> corners{};
    const auto* vehicle = dynamic_cast<const IMovable*>(unit);
    if (!vehicle) return corners;
    const std::vector<Vec3> points = vehicle->GabaritPoints();
    // Points after the fourth are ignored, and a shorter outline leaves its remaining corners at
    // zero.
    std::copy_n(points.begin(), std::min(points.size(), corners.size()), corners.begin());
    return corners;
}

}  // namespace

void PlaceableModelPools::Inject(Container& services) {
    m_world = &services.Get<World>();
}

void PlaceableBySurface::Describe(Fields& fields) {
    fields.Optional("maxHeightDifference", m_maxHeightDifference);
    fields.Optional("lengthSpaceForCheck", m_lengthSpaceForCheck);
}

void PlaceableBySurface::Inject(Container& services) {
    m_physics = &services.Get<Physics>();
}

void PlaceableBySurface::OnCreated() {
    m_mask = LayerMask::Of({"Terrain", "Default", "IgnoreCameraCollision", "Enemy", "Friend", "Bot1", "Bot2"});
}

// Looks from the centre towards the point and past it by `m_lengthSpaceForCheck`. With the default
// of 5, a point 3 metres away needs 8 clear metres, so an obstacle shortly behind the point
// refuses it too.
bool PlaceableBySurface::IsExistsObstacleNear(Vec3 point, Vec3 center) const {
    const Vec3 way = point - center;
    return m_physics->IsRayBlocked({center, Normalized(way)}, Length(way) + m_lengthSpaceForCheck, m_mask);
}

// The mask holds more than terrain, so the first thing below the point decides: a unit or another
// object standing over the terrain makes this fail instead of being looked through. Nothing within
// `m_maxHeightDifference` fails as well.
std::optional<Vec3> PlaceableBySurface::Ground(Vec3 point) const {
    const auto hit = m_physics->Raycast({point, -kUp}, m_maxHeightDifference, m_mask);
    if (!hit || !hit->collider || hit->collider->Owner().Layer() != LayerIndex("Terrain")) return std::nullopt;
    return hit->point;
}

// Uses the result of the last `PrepareForEmplace`, so that call has to come first; after a refusal
// the part stays where it is.
bool PlaceableBySurface::ToEmplace() {
    if (m_attempt.canEmplace) Owner().SetPose(m_attempt.position, m_attempt.rotation);
    return m_attempt.canEmplace;
}

bool PlaceableBySurface::ToEmplace(const std::vector<Vec3>& points, bool checkFromCenter, Vec3 center) {
    for (const Vec3& point : points) {
        if (PrepareForEmplace(point, checkFromCenter, center)) ToEmplace();
    }
    return m_attempt.canEmplace;
}

bool AsPointPlaceable::PrepareForEmplace(Vec3 point, bool checkFromCenter, Vec3 center) {
    // Cleared before the checks, because an early return would otherwise leave an older success
    // standing and `ToEmplace` would move the part to it.
    m_attempt.canEmplace = false;
    // The part's local position serves as its offset from the candidate, so the parts of one model
    // test different spots. A part at (2, 0, 0) tests (12, 1, 5) for the candidate (10, 1, 5).
    point += Owner().LocalPosition();
    if (checkFromCenter && IsExistsObstacleNear(point, center)) return false;
    const auto ground = Ground(point);
    if (!ground) return false;
    m_attempt.position = *ground;
    // This part keeps no tilt of its own: it stands upright.
    m_attempt.rotation = Quat(1, 0, 0, 0);
    m_attempt.canEmplace = true;
    return true;
}

void AsSquarePlaceable::Describe(Fields& fields) {
    // The base reads the two distances that `Ground` and the obstacle check use; without this call
    // they would stay at their defaults.
    PlaceableBySurface::Describe(fields);
    fields.Optional("sizeSquare", m_sizeSquare);
}

bool AsSquarePlaceable::PrepareForEmplace(Vec3 point, bool checkFromCenter, Vec3 center) {
    m_attempt.canEmplace = false;
    point += Owner().LocalPosition();
    if (checkFromCenter && IsExistsObstacleNear(point, center)) return false;
    const Square footprint(To2D(point), kFootprintAxis, m_sizeSquare);
    std::array<Vec3, 4> ground{};
    for (std::size_t i = 0; i < ground.size(); ++i) {
        const auto hit = Ground(To3D(footprint.Corners()[i], point.y));
        // One corner without terrain refuses the whole square, so it cannot hang over an edge
        // deeper than the ray reaches.
        if (!hit) return false;
        ground[i] = *hit;
    }
    // The centre takes the mean of the corners: ground heights of 1, 1, 2 and 2 put it at 1.5,
    // which need not be the terrain's own height there.
    const Vec3 position = (ground[0] + ground[1] + ground[2] + ground[3]) / 4.0f;
    m_attempt.position = position;
    // The two diagonals add up to twice the way from the middle of side 0-1 to the middle of side
    // 2-3, which gives the direction along the slope. The cross product of two half diagonals
    // gives the normal that tilts the part. It depends on the order of the corners: swapping two
    // neighbours can turn the normal over.
    m_attempt.rotation =
        LookRotation((ground[2] - ground[0]) + (ground[3] - ground[1]), glm::cross(position - ground[0], position - ground[1]));
    m_attempt.canEmplace = true;
    return true;
}

void MaterialChangerByTeam::Describe(Fields& fields) {
    fields.Optional("materialForAlly", m_materialForAlly);
    fields.Optional("materialForEnemy", m_materialForEnemy);
}

// Replaces the materials with copies of its own, so a change made to one through this model does
// not reach the material it was loaded with.
void MaterialChangerByTeam::OnCreated() {
    m_renderer = Owner().GetComponent<Renderer>();
    if (m_materialForAlly) m_materialForAlly = std::make_shared<Material>(*m_materialForAlly);
    if (m_materialForEnemy) m_materialForEnemy = std::make_shared<Material>(*m_materialForEnemy);
}

void MaterialChangerByTeam::UseFor(bool isEnemy) {
    const auto& material = isEnemy ? m_materialForEnemy : m_materialForAlly;
    if (material && m_renderer) m_renderer->SetMaterial(material);
}

void EffectOrder::Describe(Fields& fields) {
    fields.Optional("orderView", orderView);
    fields.Optional("orderHide", orderHide);
    fields.Optional("isViewAlways", isViewAlways);
    fields.Required("effect", effect);
}

void PlaceableConsumableModel::Describe(Fields& fields) {
    fields.Optional("effects", m_effects);
    fields.Optional("effectsByImpact", m_effectsByImpact);
    fields.Optional("isInsideRelativeToUnit", m_isInsideRelativeToUnit);
    fields.Optional("placeablePart", m_placeablePart);
    fields.Optional("flag", m_flag);
    fields.Optional("materialChangers", m_materialChangers);
    fields.Optional("activateEffects", m_activateEffects);
}

void PlaceableConsumableModel::OnCreated() {
    for (EffectPositioner& effect : m_activateEffects) {
        if (effect.effect.target == EffectTarget::Impact) effect.CheckPoints(Owner());
    }
    m_sounds = Owner().GetComponent<SoundSettingsSimple>();
}

// The mean is not normalised: parts pointing along (0, 1, 0) and (1, 0, 0) give (0.5, 0.5, 0),
// about 0.71 long. A caller that needs a unit vector has to normalise it and handle zero first.
Vec3 PlaceableConsumableModel::Up() const {
    Vec3 up(0);
    int count = 0;
    for (const auto& part : m_placeablePart) {
        if (part) up += part->Up(), ++count;
    }
    return count ? up / static_cast<float>(count) : Vec3(0);
}

// The order matters, as `Place` takes the first candidate that fits: the unit's own position, then
// a point towards each side of the outline. A centroid lies two thirds of the way from the
// position to the middle of that side. For a vehicle at the origin with corners (-1, 0, 3) and (1,
// 0, 3) it is (0, 0, 2), raised to (0, 1, 2).
std::vector<Vec3> PlaceableConsumableModel::GetInsidePoints(const IUnitBehaviour* unit) const {
    const Vec3 position = unit ? unit->Transform().Position() : Owner().Position();
    const std::array<Vec3, 4> outline = Outline(unit);
    std::vector<Vec3> points{position, Centroid(position, outline[2], outline[3]), Centroid(position, outline[0], outline[1]),
                             Centroid(position, outline[0], outline[3]), Centroid(position, outline[1], outline[2])};
    for (Vec3& point : points) point.y += kCandidateRise;
    return points;
}

// Gives the middles of the four sides of the outline, so the candidates lie on the vehicle's edge
// and not under its centre.
std::vector<Vec3> PlaceableConsumableModel::GetOutsidePoints(const IUnitBehaviour* unit) const {
    const std::array<Vec3, 4> outline = Outline(unit);
    std::vector<Vec3> points{(outline[0] + outline[3]) / 2.0f, (outline[1] + outline[2]) / 2.0f, (outline[2] + outline[3]) / 2.0f,
                             (outline[0] + outline[1]) / 2.0f};
    for (Vec3& point : points) point.y += kCandidateRise;
    return points;
}

// Candidates are taken around the unit, while `position` sets where the model itself starts. If no
// candidate fits, the model stays at that start, lowered by the sinking. A model without parts
// accepts the first candidate and stays there too.
void PlaceableConsumableModel::Place(const IUnitBehaviour* owner, std::optional<Vec3> position) {
    const Vec3 center = owner ? owner->Transform().Position() : Owner().Position();
    Owner().SetPosition(position.value_or(center));
    const auto candidates = m_isInsideRelativeToUnit ? GetInsidePoints(owner) : GetOutsidePoints(owner);
    for (const Vec3& candidate : candidates) {
        bool isAccepted = true;
        for (const auto& part : m_placeablePart) {
            // This pass moves nothing. A part moved before the others have agreed would carry a
            // changed local position, and so a wrong offset, into the next candidate.
            if (part && !part->PrepareForEmplace(candidate, !m_isInsideRelativeToUnit, center)) isAccepted = false;
        }
        if (!isAccepted) continue;
        for (const auto& part : m_placeablePart) {
            if (part) part->ToEmplace();
        }
        if (!m_placeablePart.empty()) {
            Vec3 mean(0);
            for (const auto& part : m_placeablePart) mean += part->Owner().LocalPosition();
            mean /= static_cast<float>(m_placeablePart.size());
            // Brings the model's origin to the middle of its parts without moving them in the
            // world, which holds while the model has no rotation or scale of its own. Parts at x 2
            // and 4 have the mean 3: the model moves by 3 and the parts end at -1 and 1.
            Owner().SetLocalPosition(Owner().LocalPosition() + mean);
            for (const auto& part : m_placeablePart) part->Owner().SetLocalPosition(part->Owner().LocalPosition() - mean);
        }
        break;
    }
    Owner().SetPosition(Owner().Position() - kUp * kModelSinking);
}

void PlaceableConsumableModel::ToEmplace(PlaceableConsumable& device, bool isForEnemy, std::optional<Vec3> position) {
    m_cons = device;
    m_isForEnemyEffects = isForEnemy;
    Place(device.SourceUnit(), position);
    if (const IUnitBehaviour* owner = device.SourceUnit(); m_flag && owner && owner->PlayerData())
        m_flag->SetIcon(owner->PlayerData()->ClanImage());
    for (const auto& changer : m_materialChangers) {
        if (changer) changer->UseFor(isForEnemy);
    }
    // The radius has to be known before `SwitchGroups` starts, so that the effects appear at their
    // right size.
    m_maxDistanceImpact = device.MaxDistanceImpactArea();
    for (const EffectOrder& order : m_effectsByImpact) {
        if (auto* radius = dynamic_cast<EffectWithRadius*>(order.effect.Get())) radius->SetRadius(m_maxDistanceImpact);
    }
    // A show and a hide must not run together, as both would drive the same effects.
    m_switching.Stop();
    m_switching = Start(SwitchGroups(true, {}));
}

// `done` is taken by value because the routine outlives the call that starts it; a reference to
// the caller's temporary would dangle after the first wait. The map sorts the turns and gaps do
// not matter: with orders 0, 0 and 5, two effects start together and the third follows when both
// have finished.
Routine PlaceableConsumableModel::SwitchGroups(bool isView, std::function<void()> done) {
    std::map<int, std::vector<EffectWithProgressViewAndHide*>> groups;
    for (const auto* list : {&m_effects, &m_effectsByImpact}) {
        for (const EffectOrder& order : *list) {
            // The same filter applies to showing and hiding, so an enemy's view does not wait for
            // effects it never showed.
            if (order.effect && (!m_isForEnemyEffects || order.isViewAlways))
                groups[isView ? order.orderView : order.orderHide].push_back(order.effect.Get());
        }
    }
    for (const auto& [turn, effects] : groups) {
        // The count is shared with the callbacks, since an effect may still report after the
        // routine has been stopped. It starts at the full number, so an effect that finishes at
        // once is counted correctly.
        auto running = std::make_shared<int>(static_cast<int>(effects.size()));
        for (EffectWithProgressViewAndHide* effect : effects) {
            const auto finished = [running] { --*running; };
            if (isView)
                effect->View(0, 0, 0, finished);
            else
                effect->Hide(0, 0, 0, finished);
        }
        co_await Until([running] { return *running <= 0; });
    }
    // Also reached when there was no effect to switch, so a removal still completes for a model
    // without effects.
    if (done) done();
}

void PlaceableConsumableModel::ToActivate() {
    for (EffectPositioner& effect : m_activateEffects) effect.Play(false, true);
    if (m_sounds) m_sounds->Reaction(Message::EffectRequest, EffectRequest{.target = EffectTarget::Impact}.ToParameters());
}

void PlaceableConsumableModel::ToRemove(std::function<void()> done) {
    for (EffectPositioner& effect : m_activateEffects) {
        if (effect.multiUsable) effect.Play(false, false);
    }
    m_switching.Stop();
    m_switching = Start(SwitchGroups(false, std::move(done)));
}

PlaceableConsumableModel* PlaceableModelPools::Rent(int consumableId, const std::shared_ptr<Template>& source,
                                                    PlaceableConsumable& device, bool isForEnemy, std::optional<Vec3> position) {
    if (!source) return nullptr;
    auto& free = m_free[consumableId];
    // Idle models may have been destroyed with their scene, which leaves empty handles here.
    std::erase_if(free, [](const auto& model) { return !model; });
    PlaceableConsumableModel* model = nullptr;
    if (!free.empty()) {
        model = free.back().Get();
        free.pop_back();
        model->Owner().SetActive(true);
    } else {
        model = Instantiate(*source, Placement(Holder())).GetComponent<PlaceableConsumableModel>();
        if (!model) {
            Log::Error("The model of consumable {} has no PlaceableConsumableModel", consumableId);
            return nullptr;
        }
        // Set once, when the model is made: `Return` files it by this id, so it goes back to the
        // list of its own consumable.
        model->SetID(consumableId);
    }
    model->ToEmplace(device, isForEnemy, position);
    return model;
}

// Call it once for each rent: the list is not searched for duplicates, and a model entered twice
// could be handed to two devices.
void PlaceableModelPools::Return(PlaceableConsumableModel& model) {
    model.Owner().SetActive(false);
    // An idle model keeps no network id from the device it served.
    if (auto* view = model.Owner().GetComponent<NetworkView>()) view->SetViewId(0);
    model.Owner().SetParent(&Holder());
    m_free[model.ID()].emplace_back(model);
}

// The root is shared with `PlaceableConsumablePool`, and whichever needs it first creates it. The
// holder is made again if its object is gone.
SceneObject& PlaceableModelPools::Holder() {
    if (!m_holder) {
        SceneObject* root = m_world->FindObject("PlaceableConsumables");
        if (!root) root = &m_world->CreateObject("PlaceableConsumables");
        m_holder = root->CreateChild("Models");
    }
    return *m_holder;
}

}  // namespace Orv
