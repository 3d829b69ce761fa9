/*
 * Builds decision graphs from JSON, runs them in a world and reads back which scorers were asked
 * and which actions ran. Diary is both the component that provides the context and the context
 * itself, so the Fixed and Note nodes append to one string. The order of its letters is thus the
 * order of evaluation.
 */
#include <gtest/gtest.h>

#include "engine/decisions/decision_maker.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

/// Notes "?" for each scorer that is asked and a letter for each action.
struct Diary final : Component, IContextProvider, Decisions::Context {
    Decisions::Context* GetContext() override { return this; }
    std::string text;
};

struct Fixed final : Decisions::Scorer {
    float Score(Decisions::Context& context) override {
        // The cast is unchecked: it holds only while the context of these graphs is a Diary.
        static_cast<Diary&>(context).text += '?';
        return score;
    }
};

struct Note final : Decisions::Action {
    void Describe(Fields& fields) override { fields.Required("text", text); }
    void Execute(Decisions::Context& context) override { static_cast<Diary&>(context).text += text; }
    std::string text;
};

struct DecisionsTest : Testing::WorldTest {
    DecisionsTest() {
        RegisterDecisions(world);
        Classes().Add<Fixed>("Fixed");
        Classes().Add<Note>("Note");
    }

    SceneObject& MakeAgent(const std::string& action) {
        return Make(R"({"components": {"DecisionMaker": {"graphs": [{"interval": 0.5, "do": )" + action + "}]}}}");
    }
};

TEST_F(DecisionsTest, SelectorsAskEachScorerAtMostOnceAndPickOneAction) {
    // "all" stops at its first zero, so it asks one scorer; the disabled scorer is not asked, and
    // the last sum is 3 - 1 = 2. FirstScore asks 1 + 1 and stops at b, while HighestScore asks 1 +
    // 1 + 2 and takes c and d. With a threshold of 2, a score of exactly 2 is not enough, so
    // "else" runs.
    const std::string rest = R"(, "else": {"type": "Note", "text": "e"}, "qualifiers": [
        {"all": [{"type": "Fixed", "score": 0}, {"type": "Fixed", "score": 9}], "do": {"type": "Note", "text": "a"}},
        {"sum": [{"type": "Fixed"}, {"type": "Fixed", "score": 9, "isDisabled": true}], "do": {"type": "Note", "text": "b"}},
        {"sum": [{"type": "Fixed", "score": 3}, {"type": "Fixed", "score": -1}],
         "do": [{"type": "Note", "text": "c"}, {"type": "Note", "text": "d"}]}]})";
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": "FirstScore")", "??b"},
        {R"({"type": "HighestScore")", "????cd"},
        {R"({"type": "HighestScore", "threshold": 2)", "????e"},
    };
    for (const auto& [selector, expected] : cases) {
        const Diary& diary = MakeAgent(selector + rest).AddComponent<Diary>();
        RunFrames(1);
        EXPECT_EQ(diary.text, expected) << selector;
    }
}

TEST_F(DecisionsTest, TicksBeginWhenThereIsAContextAndKeepTheirInterval) {
    SceneObject& agent = MakeAgent(R"({"type": "Note", "text": "x"})");
    RunFrames(10);
    const Diary& diary = agent.AddComponent<Diary>();
    RunFrames(70);
    // At sixty frames a second, 70 frames last about 1.17 s, which holds ticks near 0, 0.5 and 1
    // s. The ten frames without a context leave no ticks to catch up on.
    EXPECT_EQ(diary.text, "xxx");
}

TEST_F(DecisionsTest, ANodeOfTheWrongKindIsAnError) {
    // Fixed is registered, but as a scorer where an action belongs; the error comes while the
    // agent is made, not at its first tick.
    EXPECT_THROW(MakeAgent(R"({"type": "Fixed"})"), DataError);
    EXPECT_THROW(MakeAgent(R"({"type": "Nothing"})"), DataError);
}

}  // namespace
}  // namespace Engine
