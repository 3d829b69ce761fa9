/*
 * These tests write small JSON files into a data folder and build scene objects from them. Two
 * classes, one component and one asset, describe their fields so that the loader can fill them and
 * report mistakes. A template can build on a base and change it by parameters, fields and
 * children, and the first test follows such a chain to the finished objects. The others check what
 * an error message says, how long parsed files and templates stay in memory, and that paths stay
 * inside the data folder.
 */
#include "engine/assets/fields.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// An asset whose single field must be given, which lets the tests provoke the error for a missing
// field.
struct Paint : Asset {
    void Describe(Fields& fields) override { fields.Required("gloss", gloss); }

    float gloss = 0;
};

// A component with a field of each kind that the tests need: plain values, a reference to another
// object and a list of assets. All are optional, so a field left out keeps the default below.
struct Lamp : Component {
    void Describe(Fields& fields) override {
        fields.Optional("label", label);
        fields.Optional("watts", watts);
        fields.Optional("target", target);
        fields.Optional("paints", paints);
    }

    std::string label;
    int watts = 0;
    // Written in JSON as the name or path of an object and resolved within the template that is
    // being built.
    Handle<SceneObject> target;
    std::vector<std::shared_ptr<Paint>> paints;
};

class Templates : public Testing::WorldTest {
protected:
    // The classes are added before any file that names them is built. Theme.json supplies the
    // value behind `@bright`, while `$label` in Post is a parameter with the default "none".
    Templates() {
        Classes().Add<Lamp>();
        Classes().Add<Paint>();
        Write("resources/Theme.json", R"({"bright": 100})");
        Write("resources/Red.json", R"({"type": "Paint", "gloss": 0.5})");
        Write("resources/Post.json", R"({"params": {"label": "none"}, "children": [
            {"name": "Head", "components": {"Lamp": {"label": "$label", "watts": 40, "target": "Foot"}}},
            {"name": "Foot"}, {"name": "Flag"}]})");
    }
};

TEST_F(Templates, ABaseIsOverriddenByParametersFieldsAndChildren) {
    // The first child is the plain base. The second changes it: children are matched by name, so
    // Head keeps its label and target and gets new watts and paints, Flag goes, and Sign is added.
    SceneObject& street = Make(R"({"children": [{"base": "Post"}, {"base": "Post", "name": "Tall", "with": {"label": "tall"},
        "children": [{"name": "Head", "components": {"Lamp": {"watts": "@bright", "paints": ["Red", {"gloss": 1}]}}},
                     {"name": "Flag", "remove": true}, {"name": "Sign"}]}]})");
    const Lamp& lamp = *street.Find("Tall/Head")->GetComponent<Lamp>();
    EXPECT_EQ(street.Child(0).GetComponentInChildren<Lamp>()->label, "none");
    EXPECT_EQ(lamp.label, "tall");
    EXPECT_EQ(lamp.watts, 100);
    // The target must be the Foot of the same copy and not that of the first Post. The path does
    // not include the name of the root.
    EXPECT_EQ(lamp.target->Path(), "/Tall/Foot");
    // A paint given by name is the shared asset, so the pointers are equal. One written in place
    // becomes an object of its own.
    EXPECT_EQ(lamp.paints.at(0), world.GetResources().Load<Paint>("Red"));
    EXPECT_EQ(lamp.paints.at(1)->gloss, 1);
    EXPECT_EQ(street.Find("Tall/Flag"), nullptr);
    EXPECT_EQ(Clone(*street.Find("Tall")).GetComponentInChildren<Lamp>()->watts, 100);
}

TEST_F(Templates, AMistakeNamesTheFileAndThePlaceAndLeavesNothingBehind) {
    // Each pair holds the text put into the child "Arm" and a part of the message that it must
    // cause. Most name the place as well as the mistake, down to the index in a list.
    const std::pair<const char*, const char*> cases[] = {
        {R"("components": {"Lump": {}})", "Arm: unknown component class \"Lump\""},
        {R"("components": {"Lamp": {"wats": 1}})", "Arm: Lamp: unknown field \"wats\""},
        {R"("components": {"Lamp": {"watts": 1.5}})", "Lamp > watts: expected a whole number"},
        {R"("components": {"Lamp": {"target": "Leg"}})", "target: there is no SceneObject at \"Leg\""},
        {R"("components": {"Lamp": {"paints": ["Red", {}]}})", "paints[1]: the field \"gloss\" is missing"},
        {R"("base": "Post", "with": {"title": 1}, "x": 1)", "unknown parameter \"title\""},
        {R"("postion": [0, 0, 0])", "children[0]: unknown field \"postion\""},
    };
    int number = 0;
    for (const auto& [content, message] : cases) {
        // Every case gets a file name of its own, so a result kept for an earlier file cannot
        // stand in for the next one. The doubled braces in the format string are literal ones.
        const std::string name = fmt::format("Broken{}", ++number);
        Write("resources/" + name + ".json", fmt::format(R"({{"children": [{{"name": "Arm", {}}}]}})", content));
        EXPECT_THAT([&] { Instantiate(name); }, ThrowsMessage<DataError>(AllOf(HasSubstr(".json"), HasSubstr(message))));
        // Building stops halfway, and the objects made up to then must be gone from the world.
        EXPECT_EQ(world.FindObject(name), nullptr);
    }
}

TEST_F(Templates, ALoadedFileIsNotKeptParsedButTheBasesThatItBuildsOnAre) {
    Write("resources/Street.json", R"({"children": [{"base": "Post", "name": "Old"}]})");
    ASSERT_TRUE(world.GetResources().TryLoad<Template>("Street"));
    // Both files are changed after the load. Reading them again tells what was kept: new content
    // means that the parse was dropped, old content that it is still held.
    Write("resources/Street.json", R"({"children": [{"name": "New"}]})");
    Write("resources/Post.json", R"({"children": [{"name": "Changed"}]})");
    Documents& documents = world.GetResources().Documents();
    EXPECT_EQ(documents.Load("resources/Street.json")["children"][0U]["name"], "New") << "the template is kept, not its parse";
    EXPECT_EQ(documents.Load("resources/Post.json")["children"][0U]["name"], "Head") << "a base is read once for all";
}

TEST_F(Templates, AReadTemplateGoesWithItsCopiesAndALoadedOneIsKept) {
    Resources& resources = world.GetResources();
    std::weak_ptr<const TemplateNode> tree;
    {
        // The inner block ends the life of `post`, so that after it only the copies could still
        // hold the tree, which the weak pointer watches.
        const auto post = resources.TryRead<Template>("Post");
        ASSERT_TRUE(post);
        tree = post->Root();
        SceneObject& copy = Instantiate(*post);
        EXPECT_NE(resources.TryRead<Template>("Post"), post) << "a read is not kept, so the next one reads the file again";
        // A clone of a copy is made from the same tree, so it has the 40 watts of the file too.
        SceneObject& second = Clone(copy);
        EXPECT_EQ(second.GetComponentInChildren<Lamp>()->watts, 40) << "the copies keep what they were made from";
        copy.Destroy();
        second.Destroy();
    }
    // Destroyed objects are released when a frame runs. Without it the copies could still hold the
    // tree.
    RunFrames(1);
    EXPECT_TRUE(tree.expired());
    // TryLoad keeps what it loads. From then on TryRead hands out that same template and does not
    // read the file again.
    const auto kept = resources.TryLoad<Template>("Post");
    EXPECT_EQ(resources.TryRead<Template>("Post"), kept);
    EXPECT_EQ(resources.TryRead<Template>("Nowhere"), nullptr);
}

TEST_F(Templates, APathNeverLeavesTheDataFolder) {
    const auto secret = folder / "Secret";
    // The file exists and is readable outside the data folder, so the empty results below come
    // from the path and not from a missing file. A relative path, an absolute path and a folder
    // listing are tried.
    WriteWholeFile(secret.string() + ".json", R"({"gloss": 1})");
    EXPECT_EQ(world.GetResources().TryLoad<Paint>("../../Secret"), nullptr);
    EXPECT_EQ(world.GetResources().Files().TryRead(secret.string() + ".json"), std::nullopt);
    EXPECT_THAT(world.GetResources().List("../.."), testing::IsEmpty());
}

}  // namespace
}  // namespace Engine
