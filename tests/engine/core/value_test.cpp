/*
 * Checks enum naming, the type-erased Value, weak handles, the broker and the reactive value with
 * small local types. Bell reaches Object virtually through two interfaces, so one instance can be
 * asked for under either. The tests on lifetime end an owner on purpose and then use what still
 * refers to it.
 */
#include "engine/core/value.h"

#include <gtest/gtest.h>

#include "engine/core/broker.h"
#include "engine/core/reactive.h"

namespace Engine {
namespace {

// Plum follows Pear and so is 17. Usual shares 0 with Apple, and a shared number prints under the
// name declared first; 7 has no name and prints as a number.
ENUM(Fruit, None = -1, Apple, Pear = 0x10, Plum, Big = 1 << 8, Usual = Apple);
SPELT_ENUM(Tool, "Saw = Säge", Axe, Saw);

struct IShape : virtual Object {};
struct ISound : virtual Object {};
struct Bell : IShape, ISound {};

struct Price {
    int amount = 0;
};

TEST(Enum, KnowsItsNamesAndNumbers) {
    EXPECT_EQ(EnumName(Fruit::Plum), "Plum");
    EXPECT_EQ(fmt::format("{} {} {}", Fruit::Usual, Fruit::Big, static_cast<Fruit>(7)), "Apple Big 7");
    EXPECT_EQ(ParseEnum<Fruit>("pear"), std::nullopt);
    EXPECT_EQ(ParseEnum<Fruit>("pear", true), Fruit::Pear);
    EXPECT_EQ(ParseEnum<Tool>("Säge"), Tool::Saw);
    EXPECT_EQ(EnumValues<Tool>(), (std::vector{Tool::Axe, Tool::Saw}));
}

TEST(Value, CountsOnlyValuesOfTheExactType) {
    const ValueList values{Fruit::Apple, 5, nullptr, 1.5f, Tool::Saw, "text", true, 7, Box(Price{3})};
    // Only 5 and 7 count as int here: Fruit::Apple and true keep their own types. Index 1 is
    // therefore 7, and index 2 finds nothing.
    EXPECT_EQ(FindNth<int>(values, 1)->Get<int>(), 7);
    EXPECT_EQ(FindNth<int>(values, 2), nullptr);
    EXPECT_EQ(FindNth<Tool>(values, 0)->Get<Tool>(), Tool::Saw);
    EXPECT_EQ(FindNth<double>(values, 0), nullptr);
    EXPECT_EQ(FindNth<Price>(values, 0)->Get<Price>().amount, 3);
    // A Get of another type converts nothing: the stored int 5 read as float gives 0.
    EXPECT_EQ(values[1].Get<float>(), 0);
    EXPECT_NE(values[0], Value(0));
    EXPECT_EQ(values[5], Value(std::string("text")));
}

TEST(Value, SharesWhatIsSharedAndOnlyWatchesOtherObjects) {
    // The temporary shared_ptr is gone after this line, so the Bell lives on only because the
    // Value took a share in it.
    Value shared = *std::make_shared<Bell>();
    Value watched;
    {
        Bell bell;
        watched = bell;
        EXPECT_EQ(watched.Get<ISound>(), &bell);
        EXPECT_EQ(watched.Get<std::shared_ptr<Bell>>(), nullptr);
    }
    EXPECT_TRUE(watched.IsNull());
    EXPECT_FALSE(watched.Is<Bell>());
    EXPECT_TRUE(shared.Is<IShape>());
    EXPECT_NE(shared.Get<std::shared_ptr<ISound>>(), nullptr);
}

static_assert(!std::is_constructible_v<Value, std::size_t> && !std::is_constructible_v<Value, Bell*>);

TEST(Handle, ACallbackForADeadOwnerDoesNothing) {
    auto bell = std::make_unique<Bell>();
    const Handle<ISound> handle = *bell;
    int calls = 0;
    std::function<void(int)> callback = WhileAlive(*bell, [&](int step) { calls += step; });
    Signal<> signal;
    signal.Subscribe(*bell, [&] { ++calls; });
    callback(10);
    signal.Emit();
    bell.reset();
    callback(10);
    signal.Emit();
    // The first callback adds 10 and the first Emit adds 1; after the reset neither adds more.
    EXPECT_EQ(calls, 11);
    EXPECT_THROW(handle->ClassName(), NullHandleError);
}

TEST(Broker, DeliversOverASnapshotAndSkipsWhatHasEnded) {
    Broker broker;
    std::string heard;
    Subscriptions late;
    Subscription second;
    // The first publish hears "a", which ends b before its turn and adds a c too late for that
    // snapshot. The second hears "a" and then "c", which disposes the broker, so the third reaches
    // nobody.
    const auto first = broker.Subscribe<Price>([&](const Price&) {
        heard += 'a';
        second.End();
        late += broker.Subscribe<Price>([&](const Price&) {
            heard += 'c';
            broker.Dispose();
        });
    });
    second = broker.Subscribe<Price>([&](const Price&) { heard += 'b'; });
    for (int i = 0; i < 3; ++i) broker.Publish(Price{});
    EXPECT_EQ(heard, "aac");
}

TEST(Reactive, TellsItsCurrentValueAndThenOnlyChanges) {
    Reactive<int> value(4);
    std::vector<int> seen;
    const auto subscription = value.Subscribe([&](int now) { seen.push_back(now); });
    value.Set(4);
    value.Set(5);
    EXPECT_EQ(seen, (std::vector{4, 5}));
}

}  // namespace
}  // namespace Engine
