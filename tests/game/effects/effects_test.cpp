/*
 * Drives the visual effects service and its pools through loading, choosing, placing, renting and
 * returning, and then two separate helpers: a dispatcher that reuses finished effects and a system
 * of flying tracers. Effects arrive through a callback, so the fixture runs the scene until the
 * answer comes. Many checks rest on timing, since a one-shot effect returns to its pool when its
 * duration is over, and on identity, since a reused instance is the same object.
 */
#include "game/effects/effects.h"

#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "game/contracts/effects/effect_request.h"
#include "game/contracts/effects/unit_fx.h"
#include "game/effects/fx_effect.h"
#include "game/effects/pools/async_effect_pool.h"
#include "game/effects/pools/effect_pool_dispatcher.h"
#include "game/effects/trails/shoot_trail_system.h"
#include "game/effects/trails/trails.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

using namespace Testing;

constexpr int kFlash = 1;
constexpr int kPulse = 10;  ///< Lasts 0.6 seconds, and is not preloaded.
// Loops, so it stays with its host until someone returns it.
constexpr int kBurning = 30;

class VisualEffects : public GameTest {
protected:
    void SetUp() override { Play("skip to hangar"); }

    // The reference cast throws if the registered service is of another type.
    Effects& Service() { return dynamic_cast<Effects&>(Get<IEffects>()); }
    static SceneObject& Make(std::string_view json) { return Instantiate(*Template::Parse(json)); }
    // Idle effects are children of their pool's object, while those in use hang elsewhere, so
    // counting children counts what is free.
    int IdleInstances(int id) { return Service().Owner().FindDescendant(fmt::format("Effect {} pool", id))->ChildCount(); }

    // Plays an effect and waits for its answer. The optional keeps "no answer yet" apart from an
    // answer of null, which means that there is nothing to show. If the wait runs out, the test
    // fails and null is returned.
    template <class... Request>
    Handle<SceneObject> Placed(Request&&... request) {
        std::optional<Handle<SceneObject>> answer;
        Service().Play(request..., [&](SceneObject* placed) { answer = placed; });
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return answer.value_or(nullptr);
    }
    // Uses the answer without a check, so the id must belong to an effect that can be placed.
    PoolableEffect* Rent(int id) { return Placed(id, Vec3(0), Euler(0, 0, 0))->GetComponent<PoolableEffect>(); }
};

TEST_F(VisualEffects, EveryEffectLoadsInEachQualityAndOutlastsItsParticles) {
    for (const int level : {0, 2}) {
        System<RenderSystem>().quality.SetLevel(level);
        // Drops what was loaded at the previous quality, so the rents below are made at the new
        // one.
        Service().RemoveAllEffects();
        for (const int id : Service().ResourcesByID().Keys()) {
            PoolableEffect* effect = Rent(id);
            const auto [loop, duration] = *effect->GetMainModule();
            for (const auto& part : effect->Owner().GetComponentsInChildren<ParticleSystem>()) {
                // A loop has no end to outlast, and the root is left out because only its child
                // systems are compared.
                if (loop || &part->Owner() == &effect->Owner()) continue;
                // A one-shot goes back to its pool after the main duration, which would cut off
                // later particles. A delay of 0.1 with a longest life of 0.4 fits in 0.6.
                EXPECT_LE(part->settings.delay + part->settings.lifetime.most, duration) << part->Owner().Path();
            }
        }
    }
}

TEST_F(VisualEffects, AVariantIsChosenByQualityAndTerrain) {
    FXEffect effect;
    effect.resource = "Puff";
    effect.qualityMapper = {{.quality = FXQuality::Low, .locationMapper = {{.location = FXLocation::Desert}}}};
    // Until Init supplies the service and the world, the path is empty even though a resource is
    // named.
    EXPECT_EQ(effect.Path(), "");
    effect.Init(Service(), World::Current());
    System<RenderSystem>().quality.SetLevel(2);
    // The mapper lists only the low quality, so level 2 falls back to the common variant.
    EXPECT_EQ(effect.Path(), "Puff/Common/Puff");
    Play("enter battle alone");
    System<RenderSystem>().quality.SetLevel(0);
    EXPECT_EQ(effect.Path(), "Puff/Low/Desert/Puff");
}

TEST_F(VisualEffects, AHitFitsItsSurface) {
    // The suffix "(Instance)" does not hinder the match, and an unlisted or empty surface falls
    // back to concrete. The last two hit types have no effect, so null comes back.
    const std::tuple<HitType, const char*, const char*> cases[] = {{HitType::BulletSmall, "Metal", "MetalHit"},
                                                                   {HitType::BulletSmall, "Wood (Instance)", "WoodHit"},
                                                                   {HitType::BulletSmall, "Glass", "ConcreteHit"},
                                                                   {HitType::BulletSmall, "", "ConcreteHit"},
                                                                   {HitType::Melee, "Metal", "Scrape"},
                                                                   {HitType::BulletHeavy, "Metal", "nothing"},
                                                                   {HitType::None, "Metal", "nothing"}};
    for (const auto& [hit, surface, expected] : cases) {
        const auto placed = Placed(hit, surface, Vec3(1, 2, 3), kRight);
        EXPECT_EQ(placed ? placed->Name() : "nothing", expected) << surface;
        // Shows both place and direction: (1, 2, 3) plus a forward of (1, 0, 0) is (2, 2, 3).
        if (placed) EXPECT_LT(Distance(placed->Position() + placed->Forward(), Vec3(2, 2, 3)), 1e-4f);
    }
}

TEST_F(VisualEffects, AOneShotGoesBackByItselfAndALoopWhenItIsReturned) {
    SceneObject& host = Make(R"({"layer": "FirstPerson", "position": [0, 5, 0], "children": []})");
    const auto once = Placed(kPulse, host);
    const auto loop = Placed(kBurning, host);
    EXPECT_EQ(once->Child(0).Layer(), host.Layer());
    EXPECT_EQ(once->Position(), host.Position());
    // Longer than the 0.6 seconds of the one-shot, which must by now be inactive and back on layer
    // 0.
    RunSeconds(1);
    EXPECT_FALSE(once->IsActive());
    EXPECT_EQ(once->Child(0).Layer(), 0);
    EXPECT_EQ(IdleInstances(kPulse), 4) << "three preloaded, and one for the request";
    EXPECT_EQ(loop->Parent(), &host);
    // An unknown pool id is refused and the effect stays where it is, so the proper return that
    // follows still succeeds.
    EXPECT_FALSE(Service().ReturnToPool(999, loop->GetComponent<PoolableEffect>()));
    EXPECT_TRUE(Service().ReturnToPool(kBurning, loop->GetComponent<PoolableEffect>()));
    EXPECT_EQ(host.ChildCount(), 0);
}

TEST_F(VisualEffects, StaleReturnsAreIgnored) {
    // Preloading none leaves a single instance in play, so a second rent can be recognised as the
    // same object.
    Service().PrepareEffectAsync(kPulse, 0, Service().Owner());
    PoolableEffect* first = Rent(kPulse);
    RunSeconds(0.4f);
    Service().ReturnToPool(kPulse, first);
    ASSERT_EQ(Rent(kPulse), first);
    // Now 0.8 s after the first rent. The first timer would have ended at 0.6, the second runs
    // until 1.0, so the effect must still be active.
    RunSeconds(0.4f);
    EXPECT_TRUE(first->Owner().IsActive()) << "the timer of its first use";

    RunSeconds(0.4f);
    // At 1.2 s the second timer has already returned it, which makes this a repeat. Had it been
    // queued twice, both rents below would yield the same object.
    Service().ReturnToPool(kPulse, first);
    EXPECT_EQ(Rent(kPulse), first);
    EXPECT_NE(Rent(kPulse), first) << "queued twice";
}

TEST_F(VisualEffects, APoolRefusesNullAndIsDeadAfterDisposal) {
    SceneObject& holder = Make(R"({"children": []})");
    const auto pool = std::make_shared<AsyncEffectPool>(kPulse, Service(), holder);
    pool->Return(nullptr);
    EXPECT_TRUE(log.TakeErrors("Don't push null object to pool. Effect 10"));
    const auto before = World::Current().FindComponents<ParticleSystem>().size();
    pool->PreloadAsync(2);
    // Disposed while the preload is still under way; what finishes loading later must add nothing
    // to the scene.
    pool->Dispose();
    RunSeconds(1);
    EXPECT_EQ(World::Current().FindComponents<ParticleSystem>().size(), before);
    EXPECT_THROW(pool->RentAsync({}), std::logic_error);
}

TEST_F(VisualEffects, AUnitsSettingsSwitchAHeldEffectByRole) {
    SceneObject& unit = Make(R"({"components": {"EffectsSettingsSimple": {"effects": [
        {"effect": {"id": 30, "target": "Burning"}, "multiUsable": true}, {"effect": {"id": 1, "target": "Death"}}]}}})");
    const auto request = [&](bool play) {
        unit.GetComponent<IEffectsSettings>()->Reaction(
            Message::EffectRequest,
            EffectRequest{.target = EffectTarget::Burning, .play = play, .setsParent = true}.ToParameters());
        // Gives the effect time to arrive or stop before the child is inspected.
        RunSeconds(0.3f);
        return unit.ChildCount() == 1 && unit.Child(0).GetComponent<ParticleSystem>()->IsEmitting();
    };
    EXPECT_TRUE(request(true));
    EXPECT_FALSE(request(false));
    // Playing again must still leave exactly one child, so the effect is not stacked on the one
    // held before.
    EXPECT_TRUE(request(true));
    EXPECT_TRUE(Service().GetMainModule(kBurning)->loop);
    EXPECT_FALSE(Service().GetMainModule(kFlash)->loop);
}

TEST_F(VisualEffects, TheDispatcherReusesWhatHasPlayedOut) {
    const auto puff = Template::Parse(R"({"components": {"ParticleSystem": {"duration": 0.1}}})");
    const auto play = [&] { return EffectPoolDispatcher::GetFromPool(puff, kUp, Euler(0, 0, 0), nullptr); };
    // With no dispatcher in the scene the call yields null instead of creating one.
    EXPECT_EQ(play(), nullptr);
    Make(R"({"components": {"EffectPoolDispatcher": {}}})");
    SceneObject* first = play();
    // The first puff is still playing and may not be taken, so another is made.
    EXPECT_NE(play(), first);
    RunSeconds(0.2f);
    EXPECT_EQ(play(), first);
}

TEST_F(VisualEffects, ATracerFliesToItsEndAndIsParked) {
    SceneObject& system = Make(R"({"components": {"ShootTrailSystem": {"ammoTrailLink": {"1":
        {"components": {"TrailRenderer": {"time": 0.3}, "MorvidTrail": {}}}}}}})");
    // Leaves parked trails out: at the end this is empty although the system still has 30
    // children.
    const auto shown = [&] { return system.GetComponentsInChildren<BaseTrail>(); };
    auto& trails = *system.GetComponent<ShootTrailSystem>();
    // Only ammunition 1 has a trail linked, so -1 and 2 show nothing. With the shot below, that
    // makes two.
    for (const int ammunition : {-1, 2, 1}) trails.ShowTrail(Vec3(0), kForward * 100.0f, ammunition);
    // Start and end coincide; a path of zero length must still leave the tracer at a valid
    // position.
    trails.ShowTrail(kUp, kUp, 1);
    ASSERT_EQ(shown().size(), 2U);
    RunFrames(15);
    EXPECT_EQ(shown()[0]->Owner().Position(), kUp);
    // Halfway to 100 after 15 frames, which shows steady flight and not a jump to the end.
    EXPECT_NEAR(shown()[1]->Owner().Position().z, 50, 0.1f);
    RunSeconds(1);
    // The tracer waits at its end for a while and is parked only in the next tenth of a second.
    EXPECT_EQ(shown()[1]->Owner().Position().z, 100);
    RunSeconds(0.1f);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(system.ChildCount(), 30);
}

}  // namespace
}  // namespace Orv
