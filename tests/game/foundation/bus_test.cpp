/*
 * Checks the two message systems of the game, senders with subscribers and the static dispatcher,
 * down to the bytes that go over the network. Handlers write letters or words to a trail, so one
 * string shows who ran and in which order. Failures inside handlers are collected as error texts,
 * which tests take out with std::exchange and compare. The middle tests turn records with named
 * fields into payloads and back, and the last ones cover routing between players, byte layouts and
 * damaged input.
 */
#include "game/foundation/bus/static_container.h"
#include "game/foundation/events/dispatcher.h"
#include "support/engine_world.h"

namespace Orv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Runs a function for each message.
struct Listener final : ISubscriber {
    explicit Listener(std::function<void()> action) : action(std::move(action)) {}
    void Reaction(Message, const Parameters&) override { action(); }

    std::function<void()> action;
};

/// A room of four in which this client is actor 2.
struct RecordedRoom final : IEventTransport {
    int LocalActor() const override { return 2; }
    std::vector<int> Actors() const override { return {1, 2, 3, 4}; }
    bool IsMaster() const override { return false; }
    // The three raise methods ignore the bytes and only note whom they would reach. Encode gives
    // nothing and Decode throws, so this room suits routing tests and not ones that carry values.
    void RaiseToOthers(Bytes) override { trail += "others "; }
    void RaiseToMaster(Bytes) override { trail += "master "; }
    void RaiseTo(std::vector<int> actors, Bytes) override { trail += Join(actors, ",") + " "; }
    Bytes Encode(const Value&) const override { return {}; }
    Value Decode(ByteSpan) const override { throw MalformedBytes("no values"); }

    std::string trail;
};

// Must not be inlined: the test looks for this function's name in the logged stack trace, and an
// inlined call might have no frame of its own.
[[gnu::noinline]] void FailDeepInside() {
    throw std::runtime_error("boom");
}

// Two upper-case digits for each byte with nothing between them, so expected strings must lose
// their spaces before they are compared.
std::string Hex(const Bytes& bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

class BusTest : public Testing::WorldTest {
protected:
    // The listener keeps a pointer to the fixture and writes to its trail, so its letters appear
    // in the order of delivery.
    Listener Writes(char letter) {
        return Listener([this, letter] { trail += letter; });
    }

    static void Hear(EventId id, const SenderBase& owner, std::function<void()> handler) {
        Dispatcher::Subscribe(id, owner, std::move(handler));
    }
    static void Deliver(EventId id, const EventInfo& info = EventInfo_SimpleEvent()) { Dispatcher::Send(id, info); }

    SenderBase sender;
    std::string trail;
};

TEST_F(BusTest, SubscribersHearInOrderOnceEachWhateverTheOthersDo) {
    Listener a = Writes('a'), late = Writes('l');
    // Adds a subscriber in the middle of a delivery and then throws. The late one must still hear
    // the same event, and the exception must not keep the others from hearing it.
    Listener thrower([&] {
        sender.AddSubscriber(late);
        throw std::runtime_error("boom");
    });
    auto gone = std::make_unique<Listener>(Writes('g'));
    // Subscribes a twice, which must count once, and then destroys one listener without
    // unsubscribing it. What remains is the thrower, a and, after the event, the late one: three
    // subscribers and the trail "al".
    for (Listener* each : {&thrower, gone.get(), &a, &a}) sender.AddSubscriber(*each);
    gone.reset();

    sender.Event(Message::Hit);
    EXPECT_EQ(trail, "al");
    EXPECT_EQ(sender.Subscribers().size(), 3u);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("boom"));
}

TEST_F(BusTest, ASubscriberThatRemovesItselfSkipsTheNext) {
    Listener b = Writes('b'), c = Writes('c');
    // Removing a moves b into its place, while the delivery goes on to the next position, which
    // now holds c. So b misses this event, and the test holds the bus to that.
    Listener a([&] { sender.RemoveSubscriber(a); });
    for (Listener* each : {&a, &b, &c}) sender.AddSubscriber(*each);
    sender.Event(Message::Hit);
    EXPECT_EQ(trail, "c");
}

TEST_F(BusTest, ParametersAreCountedByExactType) {
    const Parameters parameters = {1.5f, 7, Message::Hit, "text", 8, sender};
    // Indexes count within one type: the ints are 7 and 8, and the enumerator between them is not
    // counted as an int. An index past the last value of a type gives zero and no error.
    EXPECT_EQ(parameters.Get<int>(1), 8);
    EXPECT_EQ(parameters.Get<int>(2), 0);
    EXPECT_EQ(parameters.Get<float>(1), 0);
    EXPECT_EQ(parameters.Get<ISender>(), &sender);
    // Sets the value on a copy and reads it from the original below, so copies share their values.
    // Whoever changes a copy changes what the other holders see.
    EXPECT_TRUE(Parameters(parameters).Set<int>(9));
    EXPECT_EQ(parameters.Get<int>(), 9);
}

std::shared_ptr<IStatic> LookUp(StaticType kind) {
    return StaticContainer::Get(kind);
}

TEST_F(BusTest, AnUnregisteredKindGivesAStandInThatComplains) {
    const std::shared_ptr<IStatic> standIn = LookUp(StaticType::PlayerListController);
    EXPECT_TRUE(standIn->IsEmpty());
    EXPECT_EQ(standIn->Description(), "[Empty of PlayerListController]");
    // Drops whatever the lookups logged, so that the check sees the complaint of the event alone.
    errors.clear();
    standIn->Event(Message::Hit);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("Try event [Empty of PlayerListController] entity!"));
    // The number 7 has no name among the kinds, so the description falls back to the number.
    EXPECT_EQ(LookUp(static_cast<StaticType>(7))->Description(), "[Empty of 7]");
}

TEST_F(BusTest, EachMissOfAKindMakesAStandInOfItsOwn) {
    std::shared_ptr<IStatic> first = LookUp(StaticType::PlayerListController);
    const std::weak_ptr<IStatic> dropped = first;
    EXPECT_NE(first, LookUp(StaticType::PlayerListController));
    first.reset();
    EXPECT_TRUE(dropped.expired()) << "a stand-in lives only as long as its caller holds it";
    // The container is registered in itself, which makes it a kind that can be found without any
    // setup.
    const std::shared_ptr<IStatic> registered = LookUp(StaticType::StaticContainer);
    EXPECT_FALSE(registered->IsEmpty());
    EXPECT_EQ(registered->StaticType(), StaticType::StaticContainer);
}

TEST_F(BusTest, HandlersRunByPriorityUntilOneCancels) {
    // Captured by reference below, so switching it between the two deliveries changes handlers
    // that are already subscribed.
    bool isCancelled = false;  // By the first handler of priority 3, from the second delivery on.
    const auto add = [&](int order, bool cancels) {
        Dispatcher::Subscribe(
            EventId::BattleStart, sender,
            [=, &isCancelled, this](const EventInfo_I& info) {
                trail += std::to_string(order);
                if (cancels && isCancelled) info.CancelForNextPriority();
            },
            order);
    };
    // Added out of order to show that the priority sorts them. Priority 6 is refused with an error
    // and must never appear in the trail, while 0 and 5 are accepted.
    add(3, true), add(0, false), add(5, false), add(3, false), add(6, false);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("incorrect subscribe priority")));
    Deliver(EventId::BattleStart, EventInfo_I(0));
    isCancelled = true;
    Deliver(EventId::BattleStart, EventInfo_I(1));
    // The first delivery runs 0, 3, 3, 5. In the second the first handler of priority 3 cancels,
    // and that stops the other one of priority 3 as well as the 5, leaving "03".
    EXPECT_EQ(trail, "0335"
                     "03");
}

TEST_F(BusTest, AHandlerThatThrowsIsLoggedWithWhereItThrewAndTheNextOneRuns) {
    Hear(EventId::BattleStart, sender, [] { FailDeepInside(); });
    Hear(EventId::BattleStart, sender, [this] { trail += "next"; });
    Deliver(EventId::BattleStart);
    EXPECT_EQ(trail, "next");
    // The log entry has to begin with the name of the event and the exception's text, and to hold
    // a trace that reaches the throwing function, not just the dispatcher that caught it.
    EXPECT_THAT(std::exchange(errors, {}),
                ElementsAre(testing::AllOf(testing::StartsWith("Dispatcher event exception (BattleStart).\nboom\n"),
                                           HasSubstr("FailDeepInside"))));
}

TEST_F(BusTest, TheHandlersOfOwnersThatDiedDoNotPileUpUnderAnEventThatIsNotSent) {
    const auto held = std::make_shared<int>(0);
    // Each owner dies at the end of its round, but its handler, which holds a copy of the pointer,
    // goes only when the next one subscribes. After three rounds one handler is left, so the count
    // is 2: that copy and the local variable.
    for (int unit = 0; unit < 3; ++unit) {
        SenderBase owner;
        Hear(EventId::NowImMaster, owner, [held] { ++*held; });
    }
    EXPECT_EQ(held.use_count(), 2) << "each new handler lets go of those whose owners have died";

    // A handler that ends an owner heard before it and subscribes anew, while the event is delivered, skips nobody.
    auto heard = std::make_unique<SenderBase>();
    Hear(EventId::BattleStart, *heard, [this] { trail += 'h'; });
    // Ends the owner of an earlier handler and adds a new one while the list is being walked. If
    // the list closed up at once, b would be passed over, as happens with a sender's subscribers.
    // Here b still runs, and so does the new handler, last.
    Hear(EventId::BattleStart, sender, [&] {
        trail += 'a';
        heard.reset();
        Hear(EventId::BattleStart, sender, [this] { trail += 'l'; });
    });
    Hear(EventId::BattleStart, sender, [this] { trail += 'b'; });
    Deliver(EventId::BattleStart);
    EXPECT_EQ(trail, "habl");
}

/// A payload read by name, with an enumeration standing for an integer.
struct Shove {
    using Payload = EventInfo_IIIV;
    // The values are written out because they travel as the payload's second integer: 2 must read
    // back as Pull.
    enum class Kind { Push = 1, Pull = 2 };
    int victimId = 0;
    Kind kind = Kind::Push;
    int force = 0;
    Vec3 direction{0};
};

TEST_F(BusTest, ARecordReadsAndWritesItsPayloadFieldByField) {
    std::vector<Shove> shoves;
    std::vector<int> forces;
    // One handler takes the record and the other the raw payload, and each is sent the opposite
    // form below, so both conversions are exercised. Fields map in the order they are declared:
    // victimId, kind and force to the three integers, direction to the vector.
    Dispatcher::Subscribe(EventId::BattleStart, sender, [&](const Shove& shove) { shoves.push_back(shove); });
    Dispatcher::Subscribe(EventId::UnitSelected, sender, [&](const EventInfo_IIIV& raw) { forces.push_back(raw.int3); });

    Dispatcher::Send(EventId::BattleStart, EventInfo_IIIV(7, 2, 40, {0, 0, 1}));
    ASSERT_EQ(shoves.size(), 1u);
    EXPECT_EQ(shoves[0].victimId, 7);
    EXPECT_EQ(shoves[0].kind, Shove::Kind::Pull);
    EXPECT_EQ(shoves[0].force, 40);
    EXPECT_EQ(shoves[0].direction, Vec3(0, 0, 1));

    Dispatcher::Send(EventId::UnitSelected, Shove{.victimId = 1, .force = 25});
    EXPECT_THAT(forces, ElementsAre(25));
    EXPECT_EQ(ToPayload(Shove{.kind = Shove::Kind::Pull}).int2, 2);

    errors.clear();
    // A payload of a different class must not be read field by field even though its first integer
    // would fit. The handler is skipped and one error is logged.
    Dispatcher::Send(EventId::BattleStart, EventInfo_I(7));
    EXPECT_EQ(shoves.size(), 1u) << "a payload of another class is no record";
    EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
}

/// A payload that is a list of values, read by name, with a flag that older senders leave out.
struct Mark {
    using Payload = EventInfo_U;
    // The initializers are the values a reader sees when the list ends before the field, so -1
    // tells an absent number from a real 0.
    int unitId = -1;
    int level = -1;
    std::optional<bool> isLasting;
};

TEST_F(BusTest, AListedRecordWritesItsValuesInOrderAndKeepsItsInitializersWhereTheListEndsEarly) {
    // An optional that is not set writes nothing, so the list has two values. One set to false is
    // written as a third, since false and absent are different answers.
    EXPECT_EQ(ToPayload(Mark{.unitId = 3, .level = 2}).objects, (ValueList{3, 2}));
    EXPECT_EQ(ToPayload(Mark{.unitId = 3, .level = 2, .isLasting = false}).objects, (ValueList{3, 2, false}));
    const struct {
        ValueList values;
        int level;
        std::optional<bool> isLasting;
    } cases[] = {{{3, 2, true}, 2, true}, {{3, 2}, 2, std::nullopt}, {{3}, -1, std::nullopt}};
    for (const auto& [values, level, isLasting] : cases) {
        const auto mark = FromPayload<Mark>(EventInfo_U(values));
        EXPECT_EQ(mark.unitId, 3);
        EXPECT_EQ(mark.level, level) << values.size();
        EXPECT_EQ(mark.isLasting, isLasting) << values.size();
    }
}

/// A listed payload that carries a record of its own in a box, and a value that a list may lack.
struct Sighting {
    // The record in the box needs equality of its own, because the tests compare what is inside
    // and not which box it is.
    struct Spot {
        int x = 0;
        bool operator==(const Spot&) const = default;
    };
    using Payload = EventInfo_U;
    std::optional<Spot> spot;
    int count = -1;
    std::optional<std::string> note;
};

TEST_F(BusTest, AListedRecordBoxesItsRecordsAndAShapedReadRefusesAListOfAnotherShape) {
    // The note is not set, so the list ends after the count. The spot goes in as a single boxed
    // value, not as its separate fields.
    const ValueList sent = ToPayload(Sighting{.spot = Sighting::Spot{4}, .count = 2}).objects;
    EXPECT_EQ(sent, (ValueList{Box(Sighting::Spot{4}), 2}));
    EXPECT_EQ(FromPayload<Sighting>(EventInfo_U(sent)).spot, Sighting::Spot{4});
    EXPECT_EQ(FromPayload<Sighting>(EventInfo_U{7, 2}).spot, std::nullopt) << "another value in the box's place";

    // A list has the right shape if its required fields are there with the right type. A missing
    // count or 2.5 in place of an integer is refused. A 7 where the spot belongs is accepted,
    // because the spot is optional and reads as absent.
    const struct {
        ValueList values;
        bool isShaped;
    } cases[] = {{sent, true},
                 {{Box(Sighting::Spot{1}), 2, "by the gate"}, true},
                 {{Box(Sighting::Spot{1})}, false},
                 {{Box(Sighting::Spot{1}), 2.5}, false},
                 {{7, 2}, true}};
    for (const auto& [values, isShaped] : cases) {
        const auto read = ShapedFromPayload<Sighting>(EventInfo_U(values));
        EXPECT_EQ(read.has_value(), isShaped) << values.size();
    }
}

TEST_F(BusTest, EachTargetReachesItsPlayers) {
    using enum EventTargetType;
    RecordedRoom room;
    Dispatcher::SetTransport(room);
    Dispatcher::Subscribe(EventId::BattleStart, room, [&] { room.trail += "here "; });
    // The third column is the expected trail, with the local handler ahead of the network. This
    // client is actor 2 and not the master. A specific send to 2 stays local, ToAllBut 3 runs here
    // and raises to 1 and 4, and ToAllBut 2 skips this client and raises to 1, 3 and 4.
    const std::tuple<EventTargetType, int, std::string> cases[] = {
        {ToNoone, 0, ""},         {Local, 0, "here "},        {ToAll, 0, "here others "},
        {ToOthers, 0, "others "}, {ToMaster, 0, "master "},   {ToSpecific, 2, "here "},
        {ToSpecific, 3, "3 "},    {ToAllBut, 3, "here 1,4 "}, {ToAllBut, 2, "1,3,4 "}};
    for (const auto& [target, actor, reached] : cases) {
        Dispatcher::Send(EventId::BattleStart, EventInfo_I(), target, actor);
        EXPECT_EQ(std::exchange(room.trail, ""), reached) << static_cast<int>(target);
    }
}

TEST_F(BusTest, PayloadsKeepTheirByteLayouts) {
    // An id of -1 marks a payload whose bytes are compared but which is not read back. For the
    // others the id picks the class to decode, so the copy must have the same dynamic type and
    // give the same bytes again.
    const auto expect = [](int id, const EventInfo& info, std::string_view spaced) {
        const Bytes bytes = info.Serialize();
        EXPECT_EQ(Hex(bytes), Replace(spaced, " ", "")) << info.ToString();
        if (id < 0) return;
        const auto decoded = EventInfo::CommonDeserialize(EventId{id}, bytes);
        const EventInfo& copy = *decoded;
        EXPECT_EQ(typeid(copy), typeid(info)) << id;
        EXPECT_EQ(copy.Serialize(), bytes) << id;
    };
    // The vector (1, 0, 0) as three floats with the lowest byte first, so 1.0, which is 3F800000,
    // appears as 0000803F.
    const std::string right = "0000803F 00000000 00000000";
    expect(50, EventInfo_SimpleEvent(), "");
    // Byte order differs between classes and must stay so: a lone integer goes lowest byte first,
    // while the pair on the next line goes highest byte first.
    expect(5, EventInfo_I(7), "07000000");
    expect(200, EventInfo_II(7, 1), "00000007 00000001");
    expect(599, EventInfo_III(1, 2, 3), "00000001 00000002 00000003");
    expect(800, EventInfo_IIII(1, 2, 3, -1), "00000001 00000002 00000003 FFFFFFFF");
    expect(900, EventInfo_B(true), "01");
    expect(-1, EventInfo_BB(false, true), "00000000 00000001");
    // The integer is written ahead of the bools although it is passed last: 258 is 00000102,
    // followed by one byte for each bool. The class above spends four bytes on each bool.
    expect(-1, EventInfo_BBI(true, false, 258), "00000102 01 00");
    expect(1299, EventInfo_IB(2, true), "00000002 00000001");
    expect(1799, EventInfo_IIB(1, 2, true), "00000001 00000002 01");
    // Mixed within one payload: the integers go highest byte first, but the double goes lowest
    // byte first, so 0.5 ends in E03F.
    expect(1000, EventInfo_IID(1, 2, 0.5), "00000001 00000002 000000000000E03F");
    expect(1400, EventInfo_BIIII(true, 2, 3, 4, 5), "01000000 02000000 03000000 04000000 05000000");
    expect(400, EventInfo_IV(1, kRight), "01000000" + right);
    expect(300, EventInfo_IIV(1, 2, kRight), "01000000 02000000" + right);
    expect(600, EventInfo_IIIV(1, 2, 3, kRight), "01000000 02000000 03000000" + right);
    expect(1300, EventInfo_IIIIV(1, 2, 3, 4, kRight), "01000000 02000000 03000000 04000000" + right);
    expect(700, EventInfo_S("abc"), "03000000 616263");
    // The texts are compared to the letter, including the space at the end of the three integers'
    // text and the bare class name for EventInfo_IID.
    const std::pair<std::string, std::string_view> texts[] = {
        {EventInfo_BBI(true, false, 258).ToString(), "EventInfo_BBI: bool1 = True, bool2 = False, int1 = 258"},
        {EventInfo_IIB(1, 2, true).ToString(), "EventInfo_IIB: int1 = 1, int2 = 2, bool1 = True"},
        {EventInfo_III(1, 2, 3).ToString(), "EventInfo_III: int1 = 1, int2 = 2, int3 = 3 "},
        {EventInfo_IID(1, 2, 0.5).ToString(), "EventInfo_IID"},
    };
    for (const auto& [text, expected] : texts) EXPECT_EQ(text, expected);
}

TEST_F(BusTest, AnEventThatIsCutShortOrLiesAboutItsLengthIsDropped) {
    // Subscribes with an owner that lives for this one call, so a handler from one attempt cannot
    // answer for the next, and reports whether the content got through to it.
    const auto arrives = [](EventId id, ByteSpan content) {
        const SenderBase owner;
        bool hasArrived = false;
        Dispatcher::Subscribe(id, owner, [&] { hasArrived = true; });
        Dispatcher::Receive(content, 1);
        return hasArrived;
    };
    // Tries each shorter length, from nothing to one byte less than the whole, and none may
    // arrive. One extra byte at the end is tolerated, so a reader checks that it has enough and
    // not that it has used everything.
    const auto expectOnlyWhole = [&](int id, const EventInfo& info) {
        Bytes content = Dispatcher::Pack(EventId{id}, info);
        for (std::size_t size = 0; size < content.size(); ++size)
            EXPECT_FALSE(arrives(EventId{id}, std::span(content).first(size))) << id;
        content.push_back(9);
        EXPECT_TRUE(arrives(EventId{id}, content)) << id;
    };
    expectOnlyWhole(50, EventInfo_SimpleEvent());
    expectOnlyWhole(700, EventInfo_S("abc"));
    expectOnlyWhole(1000, EventInfo_IID());
    expectOnlyWhole(1300, EventInfo_IIIIV());
    // Event 700 carries a text, which starts with its length, so a lone integer sent under that id
    // is a length with no text behind it. Negative, too long and extreme lengths must all be
    // dropped. 0 is not among them, as it would be a whole, empty text.
    for (const int length : {-1, 1, INT_MAX, INT_MIN})
        EXPECT_FALSE(arrives(EventId{700}, Dispatcher::Pack(EventId{700}, EventInfo_I(length))));

    EXPECT_FALSE(arrives(EventId{1800}, Dispatcher::Pack(EventId{1800}, EventInfo_I())));
    // The list must hold this one entry, so the shortened and lying messages above were dropped
    // without an error and only the unknown id is reported.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("Dispatcher: unknown event id (1800)"));
}

}  // namespace
}  // namespace Orv
