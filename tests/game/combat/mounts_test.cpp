/*
 * Checks how weapon attachments find their place on a rifle. An item names its type and a point of
 * its own; in the first frame it moves to the point that the rifle's manager lists for that type,
 * and the parts it replaces are hidden until it is unmounted. The tests cover the flags for layer,
 * scale and default items, items that cannot mount, and type names that have several numbers.
 */
#include "game/combat/mounts/mount_item.h"
#include "game/combat/mounts/mount_manager.h"
#include "support/firing_range.h"

namespace Testing {

namespace {

using testing::ElementsAre;

class Mounts : public RangeTest {
protected:
    /// An item with these fields, lying loose in a rifle.
    MountItem& Item(std::string_view fields) {
        // Doubled braces are plain ones to fmt; the single pair takes the fields, which must be
        // valid members of a JSON object. Rifle, Rail and Scope have different layers, so a test
        // can tell where an item's layer came from.
        SceneObject& rifle = range.Make(fmt::format(R"({{"layer": "FirstPerson", "components": {{"MountManager": {{
            "points": [{{"type": "Sight", "point": "Rail"}}], "offList": [{{"type": "Sight", "point": "IronSight"}}]}}}}, "children": [
            {{"name": "Rail", "layer": "Preview", "position": [0, 1, 0]}},
            {{"name": "IronSight"}},
            {{"name": "Scope", "layer": "Default", "components": {{"MountItem": {{{}}}}}, "children": [
                {{"name": "Seat", "position": [0, 0, 2], "scale": 3}}]}}]}})",
                                                    fields));
        return *rifle.Find("Scope")->GetComponent<MountItem>();
    }
};

TEST_F(Mounts, AnItemTakesItsPoseAndLayerAsItsFlagsSayAndReplacesTheDefaultPart) {
    // Without flags the item takes the rifle's layer and keeps its scale. The second row takes the
    // layer of Rail and the scale of Seat; the third keeps its own layer and leaves the iron sight
    // visible. Flags start with a comma because they are appended to other fields.
    const struct {
        const char* flags;
        const char* layer;
        float scale;
        bool showsIronSight;
    } cases[] = {{"", "FirstPerson", 1, false},
                 {R"(, "layerFromMountPoint": true, "changeScale": true)", "Preview", 3, false},
                 {R"(, "fixedLayer": true, "isDefault": true)", "Default", 1, true}};
    for (const auto& [flags, layer, scale, showsIronSight] : cases) {
        SCOPED_TRACE(flags);
        MountItem& item = Item(std::string(R"("type": "Sight", "point": "Seat", "returnStartLayerWhenUnmount": true)") + flags);
        SceneObject& scope = item.Owner();
        const SceneObject& ironSight = *scope.Find("../IronSight");
        // Mounting takes place in this frame, not while the rifle is being made.
        RunFrames(1);

        // Rail lies at (0, 1, 0) and Seat at (0, 0, 2), which add up to (0, 1, 2).
        EXPECT_EQ(scope.Position(), Vec3(0, 1, 2));
        EXPECT_EQ(scope.LocalScale(), Vec3(scale));
        // The layer is read from the child, which shows that it is passed down and not just set on
        // the item itself.
        EXPECT_EQ(LayerName(scope.Child(0).Layer()), layer);
        EXPECT_EQ(ironSight.IsActive(), showsIronSight);
        item.Unmount();
        EXPECT_EQ(LayerName(scope.Child(0).Layer()), "Default");
        EXPECT_TRUE(ironSight.IsActive());
    }
}

TEST_F(Mounts, AnItemThatCannotMountStaysWhereItIs) {
    // The first has an unknown type number and the second no point, and each logs an error. The
    // third is a known type that this rifle has no point for, which is silent.
    for (const char* fields : {R"("type": 77, "point": "Seat")", R"("type": "Sight")", R"("type": "Laser", "point": "Seat")"}) {
        const MountItem& item = Item(fields);
        RunFrames(1);
        EXPECT_EQ(item.Owner().Position(), Vec3(0)) << fields;
    }
    // The texts say that the type of the point is not chosen, and that the point is not chosen,
    // for the object Scope.
    EXPECT_THAT(TakeErrors(), ElementsAre("Тип точки не выбран! Объект Scope", "Точка не выбрана! Объект Scope"));
    // An unknown type name, unlike an unknown number, already fails while the item is being
    // loaded.
    EXPECT_THROW(Item(R"("type": "Bayonet")"), DataError);
}

TEST_F(Mounts, AManagerPointsItsLinksAtTheFirstTypeOfTheirName) {
    // Two numbers share one name here. The rifle asks for 4, but its point is then found under 3,
    // the first with that name. The file must be written before the rifle is made.
    Write("resources/MountTypes.json", R"({"mountTypes": [{"typeName": "Sight", "id": 3}, {"typeName": "Sight", "id": 4}]})");
    SceneObject& rifle = range.Make(R"({"components": {"MountManager": {"points": [{"type": 4, "point": "."}]}}})");
    RunFrames(1);
    EXPECT_EQ(rifle.GetComponent<MountManager>()->GetPoint(3).point.Get(), &rifle);
}

}  // namespace

}  // namespace Testing
