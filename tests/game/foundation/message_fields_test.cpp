#include "game/foundation/bus/message_fields.h"

#include <gtest/gtest.h>

namespace Orv {
namespace {

/// Something that a message refers to.
struct Tank final : Object {
    int number = 0;
};

/// A plain record that travels boxed.
struct Route {
    std::string from;
    std::string to;
};

/// Two values of one type beside values of others, as the bus's senders mix them.
struct Shot {
    Tank* shooter = nullptr;
    int damage = 0;
    bool critical = false;
    Tank* target = nullptr;
    int distance = 0;
    bool fatal = false;
    std::string weapon;
};

/// A record that cannot be made empty, as a document is not.
struct Ticket {
    explicit Ticket(int number) : number(number) {}
    int number;
};

struct Travel {
    Route route;
    std::optional<int> fare;
    Handle<Tank> tank;
    std::optional<Ticket> ticket;
    std::optional<Handle<Tank>> escort;
};

/// A message whose absent values read as its fields' initializers, as a team or a weapon that is none reads as -1.
struct Kill {
    Tank* victim = nullptr;
    int team = -1;
    int weapon = -1;
    std::string cause = "fall";
    std::optional<Vec3> where;
    static constexpr bool kAbsentKeepsInitializer = true;
};

/// The same fields, read by the plain rule.
struct PlainKill {
    int team = -1;
    int weapon = -1;
    std::string cause = "fall";
};

TEST(MessageFields, ReadsEachFieldAsTheNthValueOfItsType) {
    Tank shooter;
    Tank target;
    // The order that a sender wrote by hand, which the bag keeps only among values of one type.
    const Parameters bag{40, shooter, true, "cannon", target, 120, false};

    const auto shot = Unpack<Shot>(bag);

    EXPECT_EQ(shot.shooter, &shooter);
    EXPECT_EQ(shot.target, &target);
    EXPECT_EQ(shot.damage, 40);
    EXPECT_EQ(shot.distance, 120);
    EXPECT_TRUE(shot.critical);
    EXPECT_FALSE(shot.fatal);
    EXPECT_EQ(shot.weapon, "cannon");
    // What the fields name is what a positional reader of the same bag gets.
    EXPECT_EQ(bag.Get<int>(1), shot.distance);
    EXPECT_EQ(bag.Get<Tank>(1), shot.target);
}

TEST(MessageFields, PackedBagsReadBackAndKeepTheFieldsOrder) {
    Tank tank;
    const Shot sent{.shooter = &tank, .damage = 7, .target = nullptr, .distance = 3, .fatal = true, .weapon = "mine"};

    const Parameters bag = Pack(sent);
    const auto shot = Unpack<Shot>(bag);

    EXPECT_EQ(shot.shooter, &tank);
    EXPECT_EQ(shot.target, nullptr) << "a null object is left out, not read as another";
    EXPECT_EQ(shot.damage, 7);
    EXPECT_EQ(shot.distance, 3);
    EXPECT_FALSE(shot.critical);
    EXPECT_TRUE(shot.fatal);
    EXPECT_EQ(shot.weapon, "mine");
    EXPECT_EQ(bag.Get<int>(0), 7);
    EXPECT_EQ(bag.Get<bool>(1), true);
}

TEST(MessageFields, OptionalsAreEmptyWhereTheBagHasNoValueAndRecordsTravelBoxed) {
    Tank tank;
    const auto bare = Unpack<Travel>(Parameters{Box(Route{"north", "south"})});
    EXPECT_EQ(bare.route.to, "south");
    EXPECT_FALSE(bare.fare.has_value());
    EXPECT_EQ(bare.tank.Get(), nullptr);

    const auto full = Unpack<Travel>(Pack(Travel{.route = {"east", "west"}, .fare = 0, .tank = Handle<Tank>(tank)}));
    EXPECT_EQ(full.route.from, "east");
    ASSERT_TRUE(full.fare.has_value());
    EXPECT_EQ(*full.fare, 0) << "a present zero is not an absent value";
    EXPECT_EQ(full.tank.Get(), &tank);
    EXPECT_FALSE(full.ticket.has_value());

    const auto ticketed = Unpack<Travel>(Parameters{Box(Ticket(12)), tank});
    ASSERT_TRUE(ticketed.ticket.has_value());
    EXPECT_EQ(ticketed.ticket->number, 12);
    EXPECT_EQ(ticketed.tank.Get(), &tank);
    EXPECT_FALSE(ticketed.escort.has_value()) << "the escort is the second object of the type";
    Tank escort;
    const auto escorted = Unpack<Travel>(Parameters{tank, escort});
    ASSERT_TRUE(escorted.escort.has_value());
    EXPECT_EQ(escorted.escort->Get(), &escort);

    EXPECT_EQ(Unpack<Shot>(Parameters{}).damage, 0);
}

TEST(MessageFields, AMessageThatKeepsItsInitializersReadsThemForAbsentValuesOnly) {
    Tank victim;
    struct Case {
        Parameters bag;
        int team;
        int weapon;
        std::string cause;
    };
    const Case cases[] = {
        {Parameters{}, -1, -1, "fall"},
        {Parameters{0}, 0, -1, "fall"},  // a present zero is read, and only the second int is absent
        {Parameters{victim, 2, "mine", 0}, 2, 0, "mine"},
        {Parameters{Vec3(1), 3, 7}, 3, 7, "fall"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.bag.ToFullString());
        const auto kill = Unpack<Kill>(each.bag);
        EXPECT_EQ(kill.team, each.team);
        EXPECT_EQ(kill.weapon, each.weapon);
        EXPECT_EQ(kill.cause, each.cause);
        EXPECT_EQ(kill.victim, each.bag.Get<Tank>());
        EXPECT_EQ(kill.where.has_value(), each.bag.Has<Vec3>());
    }

    const auto plain = Unpack<PlainKill>(Parameters{});
    EXPECT_EQ(plain.team, 0) << "a message that does not say so reads an absent value as its type's default";
    EXPECT_EQ(plain.weapon, 0);
    EXPECT_EQ(plain.cause, "");
}

}  // namespace
}  // namespace Orv
