/*
 * Launches the game against a server whose options a test can edit, then reads the resulting
 * catalogue of units, weapons, consumables, offers and prices. Order matters: overlay folders and
 * edited JSON have to be in place before the launch, and a unit has to be selected by a
 * UnitHangarSelected message before the selected unit is used. Most lookups go through IMainData,
 * reached by the fixture's helpers. Errors that a test provokes on purpose are taken out of the
 * log by their text.
 */
#include "engine/canvas/sprite.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "engine/storage/files.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/weapon_module_settings.h"
#include "game/contracts/profile/ranks.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/game_data/catalogue/units_db.h"
#include "game/game_data/entities/consumable_entity.h"
#include "game/game_data/weapons/i_weapon_module.h"
#include "game/game_data/weapons/shell_item.h"
#include "game/game_data/weapons/weapon_parameters.h"
#include "game/profile/unit_hangar.h"
#include "game/server_link/assets/asset_manager.h"
#include "support/game_edited_server.h"

namespace Orv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests expect concrete shipped numbers for these two ids, such as 120 hit points and 1800
// rounds, so a change to the shipped data can require new figures here.
constexpr int kWarden = 1;
constexpr int kTern = 10000;

class Catalogue : public Testing::EditedServerTest {
protected:
    IMainData& Data() { return Get<IMainData>(); }
    // The cast to a reference throws if the consumable is of another class, so a wrong kind fails
    // the test at this point.
    ConsumableEntity& Entity(int id) { return dynamic_cast<ConsumableEntity&>(*Data().GetConsumableByID(id)); }
    // Reads the shipped table straight from its file, which gives the tests a count that does not
    // depend on how the game loaded it.
    Json Shipped(const std::string& table) {
        return Resources::Current().Files().ReadJson("server/catalogue/" + table + ".json");
    }

    // Adds the records to the shipped consumables instead of replacing them, so shipped ids stay
    // available. The edit owns the parsed records, as the capture moves them in.
    void LaunchWithConsumables(std::string_view records) {
        LaunchWithOptions([added = Parsed(records)](Json& options) {
            for (const Json& record : added.Items()) options["TanksData"]["consumables"].Push(record);
        });
    }

    std::shared_ptr<EntityConfigBase> ConfigOf(AddressableLabel label, int id) {
        const auto* location = AssetManager::FindLocationByIdInGroup<EntityConfigBase>(label, id);
        // Throwing names the id and the group in the failure. A config that exists but has another
        // type comes back as a null pointer instead.
        if (!location) throw std::runtime_error(fmt::format("No config {} in {}", id, label));
        return std::dynamic_pointer_cast<EntityConfigBase>(location->Load({}));
    }

    void ExpectTemplates(AddressableLabel label, int id) {
        const auto config = ConfigOf(label, id);
        EXPECT_TRUE(Resources::Current().TryLoad<Template>(config->BattlePrefabReference())) << id;
        EXPECT_TRUE(Resources::Current().TryLoad<Template>(config->HangarPrefabReference())) << id;
    }

    void ExpectTexts(std::initializer_list<std::string> keys) {
        for (const std::string& key : keys) EXPECT_TRUE(Get<ILocalization>().CanLocalize(key)) << key;
    }

    IWeaponModule& Attachment(int id) {
        // Builds the battle template, takes its weapon module and applies the settings stored
        // under the same id, so the module is returned ready for use.
        auto* module = Instantiate(ConfigOf(AddressableLabel::WeaponModulesConfig, id)->BattlePrefabReference())
                           .GetComponent<IWeaponModule>();
        module->ApplySettings(Data().WeaponModules().At(id));
        return *module;
    }
};

TEST_F(Catalogue, EverythingShippedHasItsConfigItsTextsAndItsPicture) {
    LaunchWithOptions([](Json&) {});

    // Comparing the counts reveals a shipped record that was dropped while loading, which the loop
    // below could not notice.
    EXPECT_EQ(Data().Units().size(), Shipped("tanks").Size());
    for (const IUnitHangar* unit : Data().Units()) {
        ExpectTemplates(AddressableLabel::UnitsInfo, unit->ID());
        EXPECT_TRUE(!unit->IsUnderdone() && unit->Sprite()) << unit->ID();
    }
    EXPECT_EQ(Data().CoUnits().size(), Shipped("coUnits").Size());
    for (const ICoUnit* weapon : Data().CoUnits()) {
        ExpectTemplates(AddressableLabel::WeaponConfigs, weapon->ID());
        EXPECT_TRUE(weapon->Sprite()) << weapon->ID();
        // References between records are followed too: each unit a weapon names must exist, and
        // each module id must belong to a type that the weapon accepts.
        for (const int id : weapon->AvailableUnits()) EXPECT_TRUE(Data().GetUnitHangar(id)) << id;
        for (const int id : weapon->AvailableModulesId())
            EXPECT_TRUE(weapon->CanInstallModule(ConvertIDToWeaponModuleType(id))) << id;
    }
    EXPECT_EQ(Data().Consumables().size(), Shipped("consumables").Size());
    for (const IConsumableEntity* item : Data().Consumables()) {
        const int id = item->ID();
        ExpectTexts({item->Name(), item->Description()});
        EXPECT_TRUE(HasSprite(Entity(id).Icon())) << id;
        // An item needs a price entry for each unit and weapon it lists.
        for (const Unit* unit : item->Units()) EXPECT_TRUE(Entity(id).GetPriceInfo(unit->id));
        for (const ICoUnit* weapon : item->CoUnits()) EXPECT_TRUE(Entity(id).GetPriceInfo(weapon->ID()));
        // The type implied by the id must agree with the type of the module built from its
        // template.
        if (item->EntityType() == EntityType::WeaponModule) EXPECT_EQ(Attachment(id).Type(), ConvertIDToWeaponModuleType(id));
    }
    for (const auto& [id, buff] : Get<UnitsDB>().Buffs()) {
        ExpectTexts({buff.name, buff.description});
        EXPECT_TRUE(HasSprite(buff.icon) && HasSprite(buff.iconHangar)) << id;
    }
    for (const auto& rank : Data().RanksInfo().items) {
        ExpectTexts({rank->Name()});
        // Rank ids start at 0 and the pictures at 1, so rank 0 uses Chevron_1.
        EXPECT_EQ(rank->Sprite()->AssetName(), fmt::format("Chevron_{}", rank->ID() + 1));
    }

    // The count above would not notice one weapon replaced by another, so these ids are pinned one
    // by one.
    for (const int id : {10000, 10001, 10003, 10004, 10007, 10008, 10301, 10400, 10403, 10801, 11000, 12000})
        EXPECT_TRUE(Data().GetCoUnitByID(id)) << id;
    EXPECT_EQ(Get<IDataContainer>().GetBuff(302).impactType, ImpactType::Timer);
    EXPECT_TRUE(dynamic_cast<UnitConfig&>(*ConfigOf(AddressableLabel::UnitsInfo, 101)).Ragdoll());
    EXPECT_NO_THROW(Resources::Current().Load<Template>(ConfigOf(AddressableLabel::UnitsInfo, 666)->HangarPrefabReference()));
    EXPECT_EQ(Data().LoadShellItemHolder()->GetById(77).name, "Bullet");
    // Comes last so that it covers the launch and also the loading done by the checks above.
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST_F(Catalogue, OptionsKeepTheFirstOfRivalEntriesAndSkipTheWrongKinds) {
    LaunchWithOptions([](Json& options) {
        options["GameData"]["gameModes"] = Parsed(R"({"team": true, "Deathmatch": true})");
        // Each list holds entries that compete for the same key, which is what the expectations
        // below decide between.
        options["BotSettings"] = Parsed(R"({
            "bots": [{"class": 1, "targetHumanChance": 0.9}, {"targetHumanChance": 0.4}, {"class": 0, "targetHumanChance": 0.1}],
            "upgrades": [{"level": 2, "Light": [5, "6"]}, {"level": 2, "Heavy": [7]}],
            "scenariosConsumables": [{"consumableId": 12, "weight": 3, "conditions": [[{"type": "hp"}], [{"type": "ammo"}]]},
                                     {"consumableId": 12, "weight": 5, "conditions": [[{"type": "foes"}]]}]})");
        // Only the whole numbers 2 and 3 become slots. The text "4" and the fraction 4.5 are
        // skipped.
        options["SlotIdAllocationOption"]["Consumable"] = Parsed(R"([2, 3, "4", 4.5])");
        options["CoUnitAllocationOption"]["groupClass"]["2"] = Parsed(R"([121, "120"])");
    });

    const ServerOptions& read = IGameData::Options();
    EXPECT_EQ(IGameData::Mode(), GameMode::Deathmatch);
    // The value is that of the second entry: the entry of class 1 is passed over, and the later
    // one of class 0 does not replace it.
    EXPECT_EQ(read.targetHumanChance, 0.4f);
    // The second record for level 2 is ignored entirely, even though it names another class.
    // Inside the first, the text "6" is read as a number.
    EXPECT_EQ(read.botUpgrades.At(2), (OrderedMap<UnitClass, std::vector<int>>{{UnitClass::Light, {5, 6}}}));
    EXPECT_EQ(read.weightsOfChoiceConsumablesBots.At(12), 3);
    // The weight stays with the first entry, but the conditions of both are gathered: 2 + 1 = 3.
    EXPECT_EQ(read.useConsumablesBotsModel.At(12).size(), 3);
    EXPECT_TRUE(log.TakeErrors("Scenario for consumable 12 set several times"));
    EXPECT_EQ(Data().GetSlotsCount(EntityType::Consumable), 2);
    // Slots are indexed from 0, so with two of them index 2 is out of range and gives -1.
    EXPECT_EQ(Data().GetSlotByType(EntityType::Consumable, 2), -1);
    EXPECT_EQ(Data().GetCoUnitSlotByEntityType(EntityType::WeaponAdditional), 120);
    EXPECT_EQ(Data().GetSlotTypeBySlotId(120), EntityType::WeaponAdditional);
}

TEST_F(Catalogue, ASocialLinkReadsAsItsNameIconAddressAndText) {
    LaunchWithOptions([](Json& options) {
        options["SocialPlatforms"] = Parsed(R"([{"name": "Forum", "icon": "forum", "url": "https://brakmoor.example/forum",
                                                 "localizationKey": "UI_Social_Forum"}, {"name": "Radio"}])");
    });
    std::vector<std::string> links;
    for (const SocialPlatformSettings& link : IGameData::Options().socialPlatforms) links.push_back(link.ToString());
    // Missing fields leave their separators in place, so a link with only a name ends in a colon
    // and three spaces.
    EXPECT_EQ(links, (std::vector<std::string>{"Forum: forum https://brakmoor.example/forum UI_Social_Forum", "Radio:   "}));
}

TEST_F(Catalogue, MissingSlotsAndAmmunitionCountAsNone) {
    LaunchWithOptions([](Json& options) {
        // Removes the key itself, which is reported as an error. An empty list of consumables is a
        // separate case.
        options["TanksSlots"].Erase("slots");
        options["TanksData"]["consumables"] = Json::Array();
    });

    EXPECT_THAT(Data().State().hangarSlotPrices, IsEmpty());
    // The units have to load normally in spite of both gaps.
    EXPECT_EQ(Data().GetUnitHangar(kWarden)->HP().Max(), 120);
    EXPECT_TRUE(log.TakeErrors("'TanksSlots' has no 'slots'"));
    // The result is left unchecked: these messages are only cleared from the log, and their
    // presence is not part of the test.
    log.TakeErrors("entity is NULL");
}

TEST_F(Catalogue, AUnitGetsItsModuleLadderItsLimitsAndItsSale) {
    LaunchWithOptions([](Json& options) {
        // Discounts arrive in percent and are read back as shares, so 12.5 becomes 0.125. The end
        // time is larger than a signed 32-bit integer can hold.
        options["DiscountOfferItems"]["TankOffers"] =
            Parsed(R"([{"id": 3, "discount": 12.5, "discountExp": 50, "endTime": 4000000000}])");
        // Unit 77 exists in the table but has no config, which makes it the one that must vanish
        // from the unlock list below.
        options["TanksData"]["tanks"].Push(Parsed(R"({"id": 77, "upgrades": {"Cannon": [], "Reloader": [], "Engine": []}})"));
        options["TanksData"]["tanks"][0]["unlockUnits"] = Parsed("[77, 3]");
    });

    IUnitHangar& unit = *Data().GetUnitHangar(3);
    // Levels are stored from index 0, so index 1 is the second one.
    const ModuleLevel& second = unit.Modules()[ModuleType::Damage].Levels().at(1);
    EXPECT_EQ(second.price, CurrencyValue(CurrencyType::Silver, 1125));
    EXPECT_EQ(second.upgradeTime.Current(), 60);
    EXPECT_EQ(second.parameters[Setting::Damage].Current(), 1);
    EXPECT_EQ(unit.SalePercent(), 0.125f);
    EXPECT_EQ(unit.SalePercentDiscountExp(), 0.5f);
    EXPECT_EQ(Entity(1).GetLimit(3), 1800);
    EXPECT_EQ(Entity(3).GetLimit(3), 600);
    // The pointer comparison shows that the unlock list refers to the catalogue's own unit and not
    // to a copy.
    EXPECT_THAT(Data().GetUnitHangar(kWarden)->UnlockUnits(), ElementsAre(&unit.Unit())) << "a unit without a config is left out";
}

TEST_F(Catalogue, APriceComesFromTheLastFittingLine) {
    LaunchWithOptions([](Json& options) {
        options["DiscountOfferItems"]["PatternOffers"] = Parsed(R"([{"id": 60, "discount": 25}])");
        // Leaves this unit without cannon levels, the condition that the dynamic price below
        // depends on.
        options["TanksData"]["tanks"][1]["upgrades"]["Cannon"] = Json::Array();
        options["TanksData"]["consumables"].Push(Parsed(R"({"id": 60, "slotType": 2, "prices": [
            {"units": [1, 3], "price": {"currency": "Gold", "value": 7}},
            {"units": [3], "price": {"currency": "Silver", "value": 1001}, "sellPrice": {"currency": "Silver", "value": 400}},
            {"units": [2], "price": {"currency": "Silver"}, "useDamageCalculatedPrice": true, "minDamageMultiplier": 103, "maxDamageMultiplier": 500}]})"));
    });

    const ConsumableEntity& item = Entity(60);
    // Only the first line lists unit 1. The 7 Gold come back whole, where 25 % off would leave
    // 5.25.
    EXPECT_EQ(item.GetPrice(1, false, true), CurrencyValue(CurrencyType::Gold, 7));
    // Unit 3 fits two lines and the later one wins: 1001 less 25 % is 750.75, which becomes 751.
    EXPECT_EQ(item.GetPrice(3, false, false).Amount(), 751);
    // The sell price is returned as written, without the discount.
    EXPECT_EQ(item.GetPrice(3, true, false).Amount(), 400);
    EXPECT_EQ(item.GetBuyPriceDynamic(*Data().GetUnitHangar(2)).Amount(), 105) << "its damage cannot grow";
    // No line lists unit 4. The answer is an empty price together with a logged error, not an
    // exception.
    EXPECT_EQ(item.GetPrice(4, false, false), CurrencyValue());
    EXPECT_TRUE(log.TakeErrors("does not contain price"));
}

TEST_F(Catalogue, ADevicesPlacementIsReadOnlyWhenItHasAConfig) {
    // Declared before the launch and alive until the test ends, so that the overlay files remain
    // readable throughout.
    const Testing::TemporaryFolder overlay;
    // Only 200 and 201 get a config. 202 is left without one on purpose.
    for (const char* id : {"200", "201"})
        WriteWholeFile(overlay / "catalog/ConsumableConfigs" / (id + std::string(".json")), R"({"type": "EntityConfigBase"})");
    options.overlays = {overlay.Path()};
    LaunchWithConsumables(R"([
        {"id": 200, "type": 6, "lifetime": 0.5, "paramsPlacement": {"isOnlyInImpactRadius": true, "delayActivation": 1}},
        {"id": 201, "type": 6, "paramsPlacement": {"isOnlyInImpactRadius": true, "delayActivation": 1}},
        {"id": 202, "type": 6}])");

    // The lifetime is given in hours and held in seconds: 0.5 * 3600 = 1800.
    EXPECT_EQ(Entity(200).LifeTime(), 1800);
    EXPECT_EQ(Entity(200).Consumable().paramsPlacement.impactType, ImpactOfPlaceableConsumable::WhileInArea);
    // The record of 201 differs from that of 200 only in its id and the absent lifetime, yet it
    // becomes Instant and its delay is 3 instead of the given 1.
    EXPECT_EQ(Entity(201).Consumable().paramsPlacement.impactType, ImpactOfPlaceableConsumable::Instant);
    EXPECT_EQ(Entity(201).Consumable().paramsPlacement.delayActivation, 3);
    // Without a config the consumable is left out of the catalogue altogether, and the lookup
    // finds nothing.
    EXPECT_FALSE(Data().GetConsumableByID(202));
}

TEST_F(Catalogue, AThrownConsumableTakesItsThrowAndFuseButIsNeverLaid) {
    const Testing::TemporaryFolder overlay;
    WriteWholeFile(overlay / "catalog/ConsumableConfigs/203.json", R"({"type": "EntityConfigBase"})");
    options.overlays = {overlay.Path()};
    LaunchWithConsumables(
        R"([{"id": 203, "type": 7, "paramsPlacement": {"throwRange": 15, "delayActivation": 1.8, "impactRadius": 4}}])");

    const ParamsPlacement& thrown = Entity(203).Consumable().paramsPlacement;
    // The range from the record is stored as the force of the throw, with its number unchanged.
    EXPECT_EQ(thrown.throwForce, 15);
    EXPECT_EQ(thrown.delayActivation, 1.8f);
    // The record does give an impact radius of 4, but for this type it must not produce an area.
    EXPECT_FALSE(thrown.impactArea.has_value()) << "it lays no device";
}

TEST_F(Catalogue, ACamouflageShowsItsChangeAgainstTheInstalledOne) {
    const Testing::TemporaryFolder overlay;
    for (const int id : {70, 71}) {
        // The doubled braces are how fmt writes literal ones. The first colour set has no location
        // and serves as the default, and the second is meant for Winter.
        WriteWholeFile(overlay / "resources/Entities/Consumables" / fmt::format("{}.json", id),
                       fmt::format(R"({{"type": "StandardCamouflageEntity", "id": {}, "textureMask": {{"size": 4}}, "colorSets": [
                           {{"colors": {{"_Color": "#FF0000"}}}}, {{"location": "Winter", "colors": {{"_Color": "#0000FF"}}}}]}})",
                                   id));
    }
    options.overlays = {overlay.Path()};
    LaunchWithConsumables(
        R"([{"id": 70, "slotType": 7, "settings": [{"setting": 0, "value": {"min": 0, "current": 0.1, "max": 0.1}}]},
                              {"id": 71, "slotType": 7, "settings": [{"setting": 0, "value": {"min": 0, "current": 0.25, "max": 0.25}}]}])");
    // A unit has to be selected first, since the changes are worked out against its hit points and
    // the camouflage it wears.
    Data().Reaction(Message::UnitHangarSelected, {kWarden});
    // Fetches the parameters anew on each call, so that a change of the installed camouflage
    // shows.
    const auto healthChange = [&](int id) { return Entity(id).UIParameters().at(0).deltaValue; };

    // Nothing is installed yet, so the whole share counts: 0.25 of 120 is 30.
    EXPECT_FLOAT_EQ(healthChange(71), 30);
    Data().SelectedHangarUnit()->OnInstallConsumable(0, 70, 1, 0, true);
    EXPECT_FLOAT_EQ(Data().SelectedHangarUnit()->HP().Max(), 132);
    EXPECT_FLOAT_EQ(healthChange(70), 0);
    // Both shares refer to the base of 120 and not to the raised 132: (0.25 - 0.1) * 120 = 18. The
    // subtraction is not exact in floating point, hence the tolerance.
    EXPECT_NEAR(healthChange(71), 18, 0.001);

    const auto paintOn = [&](FXLocation place) {
        return Data().GetCamouflageByID(70)->CreateCamouflage(Material(), place)->GetColor("_Color");
    };
    EXPECT_EQ(paintOn(FXLocation::Winter), Color::FromHex(0x0000FF));
    // No colour set names City, so the one without a location is used.
    EXPECT_EQ(paintOn(FXLocation::City), Color::FromHex(0xFF0000));
}

TEST_F(Catalogue, AttachmentsAddAmountsAndSharesOfTheBaseValue) {
    LaunchWithOptions([](Json&) {});
    ICoUnit& tern = *Data().GetCoUnitByID(kTern);
    WeaponParameters parameters(tern, nullptr);

    // The long barrel aims 10 % slower, the light stock 15 % quicker, and the reflex sight 0.03 s quicker.
    const Handle<IWeaponModule> modules[] = {Attachment(3100), Attachment(3400), Attachment(3200)};
    parameters.RefreshParameters(modules);

    // Each share is taken from the base of 0.24 and not from a running result: 0.24 + 0.024 -
    // 0.036 - 0.03 = 0.198. Applying them one after another would give 0.1944.
    EXPECT_NEAR(parameters[Setting::AimCooldown].Current(), 0.198f, 1e-5);
    EXPECT_EQ(parameters[Setting::AimingFOVDelta], Clamper(-2, -2, 0));
    // The sums live in the separate WeaponParameters object, and the weapon's own values must stay
    // as they were.
    EXPECT_EQ(tern.Parameters()[Setting::AimCooldown].Current(), 0.24f);
    EXPECT_EQ(Data().GetMaxParameterValue(Setting::Cage), 120) << "the machine gun with the larger of the two magazines";
}

TEST_F(Catalogue, AWeaponSellsWithItsAmmunition) {
    LaunchWithOptions([](Json&) {});
    Data().Reaction(Message::UnitHangarSelected, {kWarden});
    const ICoUnit& tern = *Data().GetCoUnitByID(kTern);

    EXPECT_EQ(tern.GetConsumableCount(1), Clamper(1800));
    // The second kind is empty but has room for 900, so it adds nothing to the sell price below.
    EXPECT_EQ(tern.GetConsumableCount(2), Clamper(0, 900));
    // The 1800 rounds are paid in lots of 30 at 5 Silver each, which adds 300 to the 1000 for the
    // weapon.
    EXPECT_EQ(tern.FullSellPrice().Silver(), 1000 + 1800 / 30 * 5);
    // The 0.5 is a share added to the base of 20, giving 30. The last 1 is added afterwards
    // without being scaled, otherwise the result would be 31.5.
    EXPECT_FLOAT_EQ(tern.GetFullBulletDamage(Clamper(0.5f), kWarden).Current(), 20 * 1.5f + 1);
}

}  // namespace
}  // namespace Orv
