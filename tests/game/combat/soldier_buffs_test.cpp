/*
 * Puts buffs on a soldier and checks three things: the settings they change, the news they cause
 * and the moment they end. SoldierBuffs builds its records by hand and adds them straight to the
 * unit, while CatalogueBuffs goes through the factory, the consumables and the clan bonus with the
 * game's own data. BuffNews and RowNews turn signals into short lines, so that one comparison
 * covers both what happened and in which order. Timed tests stop just before and just after a
 * moment that matters.
 */
#include "game/combat/buffs/soldier_buffs.h"

#include <set>

#include "game/combat/buffs/buff_factory.h"
#include "game/combat/buffs/clan_buff.h"
#include "game/combat/buffs/i_buff_dispatcher.h"
#include "game/contracts/battle/player_data.h"
#include "game/contracts/combat/i_use_consumable.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/foundation/logging/i_logger.h"
#include "support/buff_records.h"
#include "support/firing_range.h"

namespace Testing {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what a soldier's broker says of its buffs.
struct BuffNews {
    // The handlers hold this object's address, so it has to stay where it is while they are
    // subscribed.
    explicit BuffNews(Broker& broker) {
        listening += broker.Subscribe<BuffApplyedSignal>([this](const auto& s) { Add("+", s.Buff->BuffData().id); });
        listening += broker.Subscribe<BuffCanceledSignal>([this](const auto& s) { Add("-", s.Buff->BuffData().id); });
        listening += broker.Subscribe<BuffDamageSignal>([this](const auto& s) { Add("damage ", s.Damage); });
        listening += broker.Subscribe<HealSignal>([this](const auto& s) { Add("heal ", s.Heal); });
        listening += broker.Subscribe<AllBuffsCanceledSignal>([this](const auto&) { lines.emplace_back("all off"); });
    }

    void Add(std::string_view what, int number) { lines.push_back(fmt::format("{}{}", what, number)); }
    // Taking the lines empties the list, so each check sees just what came since the one before.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    // Declared after the lines and so destroyed before them, which ends the subscriptions while
    // the list they write to still exists.
    Subscriptions listening;
};

class SoldierBuffs : public RangeTest {
protected:
    template <class Kind = SimpleBuff>
    SharedBuff Add(const BuffData& data, int level = 0, IUnitBehaviour* creator = nullptr) {
        auto buff = std::make_shared<Kind>(creator, data, level, false);
        unit.buffs.AddBuff(buff);
        return buff;
    }

    DummyUnit& unit = range.Spawn(1);
    // The news needs the unit's broker, so it has to come after the unit.
    BuffNews news{unit.broker};
};

TEST_F(SoldierBuffs, ReplaceTheirOwnIdAndTheirGroupOnly) {
    BuffData first = BuffRecord(1), second = BuffRecord(2), third = BuffRecord(3), fourth = BuffRecord(4);
    first.buffGroup = second.buffGroup = "speed";
    fourth.isNegative = true;
    for (const BuffData* data : {&first, &first, &third, &fourth, &second}) Add(*data);

    // The repeated first buff gives "-1", "+1", as its own id is replaced. The second then ends
    // the first, since both are in the group "speed". The third and fourth stay, and the fourth is
    // listed with the debuffs because it is negative.
    EXPECT_THAT(news.Take(), ElementsAre("+1", "-1", "+1", "+3", "+4", "-1", "+2"));
    EXPECT_THAT(unit.buffs.ActiveBuffs().Keys(), ElementsAre(3, 2));
    EXPECT_THAT(unit.buffs.ActiveDeBuffs().Keys(), ElementsAre(4));
}

TEST_F(SoldierBuffs, ABlockedOneIsRemovedAndKeptAwayUntilItsLastBlockerIsGone) {
    BuffData burning = BuffRecord(1), wet = BuffRecord(2), frozen = BuffRecord(3);
    wet.blockBuffs = frozen.blockBuffs = {&burning};
    Add(burning);
    // Both blockers are added before the loop body first runs, and the wet one already ends the
    // burning. In the first round both still block, in the second the frozen one alone, so neither
    // attempt to add the burning again leaves a line. It comes back after the loop, when no
    // blocker is left.
    for (const SharedBuff& blocker : {Add(wet), Add(frozen)}) {
        Add(burning);
        unit.buffs.RemoveBuff(blocker);
    }
    Add(burning);
    EXPECT_THAT(news.Take(), ElementsAre("+1", "-1", "+2", "+3", "-2", "-3", "+1"));
}

TEST_F(SoldierBuffs, PercentagesAreOfTheUnbuffedValueAndDeathTakesAllBack) {
    const BuffData flat =
        BuffRecord(1, ImpactType::Permanent, {{Setting::MovingSpeed, Clamper(10)}, {Setting::Jump, Clamper(1)}});
    BuffData percent = BuffRecord(2, ImpactType::Permanent, {{Setting::MovingSpeed, Clamper(0.5f)}});
    percent.isAppliedByPercents = true;
    Add(flat);
    Add(percent);
    // The speed starts at 20 of 30. The flat buff adds 10 to both figures, and the half is taken
    // of the starting ones, 10 and 15, which makes 40 of 55. Taken of the already raised 30 of 40
    // it would have made 45 of 60.
    EXPECT_EQ(unit.settings[Setting::MovingSpeed], Clamper(40, 55));
    // The dummy has no jump setting, and a buff does not create one.
    EXPECT_FALSE(unit.settings.Contains(Setting::Jump));

    unit.buffs.RemoveAllBuffs();
    EXPECT_EQ(unit.settings[Setting::MovingSpeed], Clamper(20, 30));
    // Removing everything is told as one line, not as a "-" for each buff.
    EXPECT_THAT(news.Take(), ElementsAre("+1", "+2", "all off"));
}

TEST_F(SoldierBuffs, ALastingOrATimedOneHasTheAmountsOfTheFirstLevelAndATimedOneTheDurationOfItsOwn) {
    // The second row belongs to level 3, the level at which the buff is added, yet the first row's
    // 2 is what counts: 20 + 2 of 30 + 2. The other row would have made 27 of 37.
    const BuffData lasting = BuffRecord(1, ImpactType::Permanent,
                                        {{Setting::MovingSpeed, Clamper(0, 2, 2)}, {Setting::MovingSpeed, Clamper(0, 7, 7), 3}});
    Add(lasting, 3);
    EXPECT_EQ(unit.settings[Setting::MovingSpeed], Clamper(0, 22, 32));
    unit.buffs.RemoveAllBuffs();

    const BuffData timed = BuffRecord(2, ImpactType::Timer,
                                      {{Setting::Duration, Clamper(1)},
                                       {Setting::MovingSpeed, Clamper(1)},
                                       {Setting::Duration, Clamper(3), 3},
                                       {Setting::MovingSpeed, Clamper(9), 3}});
    // Level 3 gives this buff its 3 s, where the first row says 1, but not its 9 of speed. Hence
    // 21 just before the third second and 20 just after it.
    Add<TemporaryBuff>(timed, 3);
    RunSeconds(2.9f);
    EXPECT_EQ(unit.settings[Setting::MovingSpeed].Current(), 21);
    RunSeconds(0.2f);
    EXPECT_EQ(unit.settings[Setting::MovingSpeed].Current(), 20);
}

TEST_F(SoldierBuffs, TicksComeEachSecondOrOnceAtTheEndAndLeaveTheHitPointsToTheSoldier) {
    BuffData fire = BuffRecord(1, ImpactType::Periodic, {{Setting::Duration, Clamper(3.5f)}, {Setting::HP, Clamper(15)}});
    fire.isNegative = true;
    Add<GrevikCrutchBuff>(fire);
    RunSeconds(0.9f);
    EXPECT_THAT(news.Take(), ElementsAre("+1"));
    // The HP row of a ticking buff is the amount of one tick, so starting the buff adds nothing to
    // the hit points.
    EXPECT_EQ(unit.settings[Setting::HP], Clamper(100));
    RunSeconds(3);
    // Ticks fall at 1, 2 and 3 s, and the end at 3.5 s brings no further one. A negative buff's
    // amount goes out as damage; the bandage below, which is not negative, heals.
    EXPECT_THAT(news.Take(), ElementsAre("damage 15", "damage 15", "damage 15", "-1"));

    const BuffData bandage = BuffRecord(2, ImpactType::Delayer, {{Setting::Duration, Clamper(2)}, {Setting::HP, Clamper(40)}});
    Add<GrevikCrutchBuff>(bandage);
    RunSeconds(1.9f);
    EXPECT_THAT(news.Take(), ElementsAre("+2"));
    RunSeconds(2);
    // The delayed kind ticks once, when its 2 s are over, and tells of the healing before it tells
    // of its end.
    EXPECT_THAT(news.Take(), ElementsAre("heal 40", "-2"));
}

TEST_F(SoldierBuffs, APercentTickFallsBackToTheTargetOnceItsCreatorIsGone) {
    BuffData data = BuffRecord(1, ImpactType::Periodic, {{Setting::Duration, Clamper(2.5f)}, {Setting::HP, Clamper(-0.25f)}});
    data.isNegative = data.isAppliedByPercents = data.calcFromBaseSettings = true;
    DummyUnit& creator = range.Spawn(2);
    creator.settings[Setting::HP] = Clamper(200);
    Add<GrevikCrutchBuff>(data, 0, &creator);
    // The first tick, at 1 s, takes a quarter of the creator's 200, which is 50. The creator is
    // gone before the second, which takes a quarter of the target's own 100, so 25. The buff ends
    // at 2.5 s, before a third.
    RunSeconds(1.5f);
    creator.Owner().Destroy();
    RunSeconds(1.5f);
    EXPECT_THAT(news.Take(), ElementsAre("+1", "damage 50", "damage 25", "-1"));
}

using CatalogueBuffs = CatalogueRangeTest;

TEST_F(CatalogueBuffs, TheSpawnShieldAbsorbsAllDamageForThreeSeconds) {
    DummyUnit& unit = range->Spawn(1);
    unit.buffs.AddBuff(Get<BuffFactory>().CreateBuff(nullptr, 302, 0));
    RunSeconds(2.9f);
    EXPECT_EQ(unit.settings[Setting::DefaultDamageAbsorption].Current(), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(unit.settings[Setting::DefaultDamageAbsorption], Clamper(0));
    EXPECT_THAT(unit.buffs.AllActiveBuffs(), IsEmpty());
}

TEST_F(CatalogueBuffs, TheFactoryAddsTheEffectAndRefusesWhatItCannotMake) {
    const auto& factory = Get<BuffFactory>();
    EXPECT_EQ(factory.CreateBuff(nullptr, 310, 0)->BuffData().effectId, 30);
    EXPECT_ANY_THROW(factory.CreateBuff(nullptr, 99999, 0));
    EXPECT_TRUE(log.TakeErrors("99999"));
    // The record is changed in place in the container, and the factory, which made this very buff
    // a moment ago, now meets a type it cannot build.
    Get<IDataContainer>().GetBuff(310).impactType = ImpactType::BuffDestroyer;
    EXPECT_THAT([&] { factory.CreateBuff(nullptr, 310, 0); },
                testing::ThrowsMessage<std::exception>("Can't create buff 310. Because buff type not defined!"));
}

TEST_F(CatalogueBuffs, AFirstAidKitHealsOnTheClientThatAnswersForTheUnitAndTellsTheRoom) {
    for (const auto control : {DummyUnit::Control::Mine, DummyUnit::Control::Remote}) {
        DummyUnit& unit = range->Spawn(7, control);
        BuffNews news(unit.broker);
        const auto kit = Stock(51, 1);
        kit->SetOwner(unit);
        Get<IConsumableEffects>().TemporaryUnitParameterChanger(*kit, &range->services.Get<IBuffDispatcher>())->Use(-1);
        // Just over one second, enough for a single tick of the healing.
        RunSeconds(1.1f);

        const std::vector<std::string> healing{"+320", "heal 14"};
        // A remote unit's broker hears nothing, yet the start of the buff is sent to the room in
        // both rounds.
        EXPECT_EQ(news.Take(), unit.IsMine() ? healing : std::vector<std::string>());
        EXPECT_EQ(range->sent.back().id, EventId::StartBuff);
        EXPECT_THAT(range->sent.back().values, ElementsAre(7, 7, 7, 320, 0, false));
    }
}

TEST_F(CatalogueBuffs, AMembersUnitTakesTheBonusInForceAtTheClansLevelAndUpkeepOnTheClientThatRunsIt) {
    struct Case {
        int bonus;
        int level;
        bool isPremium;
        DummyUnit::Control control;
        Setting setting;
        float current;
        float max;
    };
    // Forced march adds a share of the speed, and Bulwark its figure to the absorption: those of their first level without the
    // premium upkeep, 3 %, whatever the clan's. The dummy's speed is 20 of 30, and it absorbs nothing.
    const Case cases[] = {
        {401, 1, false, DummyUnit::Control::Mine, Setting::MovingSpeed, 20.6f, 30.9f},
        {401, 1, true, DummyUnit::Control::Mine, Setting::MovingSpeed, 20.6f, 30.9f},
        {402, 0, true, DummyUnit::Control::Mine, Setting::DefaultDamageAbsorption, 0.03f, 0.03f},
        {-1, 0, false, DummyUnit::Control::Mine, Setting::MovingSpeed, 20, 30},
        {402, 2, false, DummyUnit::Control::Remote, Setting::DefaultDamageAbsorption, 0, 0},
    };
    int playerId = 1;
    for (const Case& test : cases) {
        DummyUnit& unit = range->Spawn(++playerId, test.control);
        unit.player = std::make_shared<PlayerData>(
            PlayerDetails{.id = playerId, .clanIsVip = test.isPremium, .clanBuff = test.bonus, .clanBuffLevel = test.level});
        AddClanBuff(range->services.Get<IBuffDispatcher>(), unit, range->services.Get<ILogger>("battle"));

        EXPECT_EQ(unit.buffs.AllActiveBuffs().Contains(test.bonus), test.bonus >= 0 && unit.IsMine()) << test.bonus;
        EXPECT_NEAR(unit.settings[test.setting].Current(), test.current, 1e-5f) << test.bonus << " " << test.isPremium;
        EXPECT_NEAR(unit.settings[test.setting].Max(), test.max, 1e-5f) << test.bonus << " " << test.isPremium;
    }
}

TEST_F(CatalogueBuffs, AShellChangerTakesBackOnlyWhatItAdded) {
    const BuffData& burning = Get<IDataContainer>().GetBuff(310);
    const BuffData& other = Get<IDataContainer>().GetBuff(321);
    const auto ammunition = Stock(2, 30);
    ammunition->Parameters() = {{Setting::Damage, Clamper(2)}};
    const auto changer = Stock(51, 1);
    // The item's record is handed out as const, hence the cast. Writing to it makes a changer of
    // item 51, which is a first aid kit in the test above.
    auto& record = const_cast<Consumable&>(changer->Consumable());
    record.type = ConsumableType::ShellChanger;
    changer->Parameters() = {{Setting::Damage, Clamper(3)}, {Setting::Duration, Clamper(10)}};
    changer->AddBuff({&burning});
    changer->AddBuff({&other});
    record.entityType = EntityType::Consumable;

    Get<IConsumableEffects>().ConsumablesParameterChanger(*changer, *ammunition)->Use(-1);
    RunSeconds(9.9f);
    // The changer's 3 is added to the ammunition's 2 for 10 s and then taken off again.
    EXPECT_EQ(ammunition->Parameters()[Setting::Damage], Clamper(5));
    EXPECT_TRUE(ammunition->HasBuff(other));
    RunSeconds(0.2f);
    EXPECT_EQ(ammunition->Parameters()[Setting::Damage], Clamper(2));
    // Both have the burning buff, the ammunition from the start. When the time is up the other
    // buff goes, but the ammunition keeps its own.
    ASSERT_EQ(ammunition->Buffs().size(), 1u);
    EXPECT_TRUE(ammunition->HasBuff(burning));
}

}  // namespace

}  // namespace Testing

namespace Testing {
namespace {

/// Writes down the buff row's news: the buff's id, whether it came, whether it was renewed.
struct RowNews final : SubscriberBase {
    void Reaction(Message message, const Parameters& parameters) override {
        if (message != Message::DeBuff) return;
        const auto buff = parameters.Get<std::shared_ptr<IUIBuff>>();
        shown.insert(buff.get());
        lines.push_back(fmt::format("{} {} {}", buff->BuffData().id, parameters.Get<bool>(0), parameters.Get<bool>(1)));
    }
    std::vector<std::string> lines;
    // The addresses are counted and never followed, so a buff may be gone by the time they are
    // looked at.
    std::set<const IUIBuff*> shown;
};

TEST_F(SoldierBuffs, TheSoldierTellsTheBuffRowOfEachBuffThatComesIsRenewedAndGoes) {
    RowNews row;
    unit.AddSubscriber(row);
    // The row hears of buffs through the unit, so this has to come before the first one is added.
    unit.buffs.AnnounceOn(unit);
    BuffData healing = BuffRecord(1), burning = BuffRecord(2);
    Add(healing);
    Add(healing);
    Add(burning);
    // Looked up by id, so that the line does not depend on which of the two healing buffs is in
    // force after the renewal.
    unit.buffs.RemoveBuff(unit.buffs.AllActiveBuffs().ValueOr(1, nullptr));
    unit.buffs.RemoveAllBuffs();
    // The row is told of each buff that goes, even when all are removed at once. The broker's
    // listeners get one signal for that.
    EXPECT_THAT(row.lines, ElementsAre("1 true false", "1 true true", "2 true false", "1 false false", "2 false false"));
    EXPECT_EQ(row.shown.size(), 2u) << "a renewed buff keeps its place on the row";
}

}  // namespace
}  // namespace Testing
