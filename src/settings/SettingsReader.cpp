// Reading and checking the configuration assets.
#include "settings/SettingsReader.h"

#include <fmt/format.h>

#include <cstddef>
#include <limits>
#include <string_view>

#include "settings/BoostType.h"
#include "settings/ConfigError.h"
#include "settings/ResourceType.h"
#include "settings/StaticNames.h"
#include "settings/TaskType.h"

namespace Settings {

namespace {

// A planet's AbilityId when no research adds it.
constexpr int32_t NO_ABILITY = -1;
// The tutorial window shows steps 0 to 5; the steps left with a reward show a reward text.
constexpr int32_t LAST_SHOWN_TUTORIAL_STEP = 5;
// Each id here must also lie within the shown steps: ReadTutorialSteps proves only those to have a
// record before it dereferences the record of a rewarded step.
constexpr int32_t REWARDED_TUTORIAL_STEPS[] = {1, 2, 3, 5};
// The recipe strip and the planet panel have three slots each.
constexpr std::size_t MAX_RECIPE_DEMANDS = 3;
constexpr std::size_t MAX_PLANET_RESOURCES = 3;
// The offline cap is multiplied by 60 into a 32-bit count of seconds.
constexpr int32_t MAX_INACTIVE_MINUTES_LIMIT = std::numeric_limits<int32_t>::max() / 60;
// A planet id names its two pictures and its place in the world: the sprite table holds a
// pair for every id up to the largest, and planet n sits n golden-angle steps round the
// main ship. Ten thousand ids keep that table small and every angle exact to an eighth of a
// degree, far beyond what a phone could show.
constexpr int32_t MAX_PLANET_ID = 9999;
// A ship's one-way trip, in world units. Below one unit the trip is shorter than the cargo
// ship itself and a tiny distance divides the ship's progress into infinity; above ten
// thousand the planet would be placed where single-precision positions jitter on screen
// (and a first-level ship takes five hours a trip).
constexpr float MIN_PLANET_DISTANCE = 1.0f;
constexpr float MAX_PLANET_DISTANCE = 10000.0f;

// The bound is inclusive: with a minimum of 1, the value 1 passes and 0 fails. The failure is
// raised on the node itself, so the message points at the field. Callers use the result unchecked
// and rely on Fail not returning.
int32_t IntAtLeast(const ConfigNode& node, int32_t minimum) {
    const int32_t value = node.Int();
    if (value < minimum) {
        node.Fail(fmt::format("must be at least {}, found {}", minimum, value));
    }
    return value;
}

float FloatAtLeast(const ConfigNode& node, float minimum) {
    const float value = node.Float();
    if (value < minimum) {
        node.Fail(fmt::format("must be at least {}, found {}", minimum, value));
    }
    return value;
}

// Both ends are allowed. The test is written as a negated "inside" so that a NaN, for which every
// comparison is false, is refused too.
float FloatWithin(const ConfigNode& node, float minimum, float maximum) {
    const float value = node.Float();
    if (!(value >= minimum && value <= maximum)) {
        node.Fail(fmt::format("must be from {} to {}, found {}", minimum, maximum, value));
    }
    return value;
}

// A later entry with an id already listed replaces the earlier one (what the game reads);
// the author is told, as it is most often a slip.
void NoteReplaced(std::vector<std::string>& warnings, const ConfigNode& node, std::string_view kind,
                  int32_t id, const std::string& firstAt) {
    // Only adds a warning and changes nothing. The caller still appends the later entry, so both
    // stay in the list and the replacement happens where a map by id is built from it.
    warnings.push_back(
        fmt::format("{}: {}.Id: {} id {} is listed again (first at {}); the "
                    "later entry replaces the earlier one",
                    node.Asset(), node.Path(), kind, id, firstAt));
}

float FloatAbove(const ConfigNode& node, float minimum) {
    const float value = node.Float();
    if (!(value > minimum)) {
        node.Fail(fmt::format("must be above {}, found {}", minimum, value));
    }
    return value;
}

}  // namespace

// Reads the catalogue that the other readers check their resource ids against. Entries are read
// one by one first; the checks that need the whole list follow, so the order of entries in the
// asset does not matter.
ResourcesList SettingsReader::ReadResourcesList(const ConfigNode& root) {
    root.ExpectObject({"Resources"});
    const ConfigNode list = root.Field("Resources");
    ResourcesList result;
    Core::OrderedMap<std::string, std::string> seenAt;  // id -> path of its first entry
    for (const ConfigNode& node : list.Items()) {
        // Names the keys an entry may carry, optional ones included. A newly read field has to be
        // added here as well.
        node.ExpectObject({"Id", "Sprite", "Weight", "ResourceType", "Price"});
        Resource resource;
        resource.Id = node.StringField("Id");
        resource.Sprite = node.StringField("Sprite");
        resource.Weight = node.IntField("Weight");
        // The cast takes the name's position in ResourceTypeNames as the enum value, so "Ore" at
        // index 1 becomes ResourceType::Ore.
        resource.ResourceType = static_cast<Settings::ResourceType>(
            node.Field("ResourceType").EnumIndex("ResourceType", ResourceTypeNames()));
        // Without a Price the default of the Resource struct stays, which is 5.
        if (const auto price = node.OptionalField("Price")) {
            resource.Price = IntAtLeast(*price, 0);
        }
        // A repeated resource id stops the load here, whereas repeated recipes, tasks, branches
        // and tutorial steps only give a warning.
        if (const std::string* first = seenAt.TryGet(resource.Id)) {
            node.Field("Id").Fail(
                fmt::format("duplicate resource id \"{}\" (first at {})", resource.Id, *first));
        }
        seenAt.Set(resource.Id, node.Path());
        result.Resources.push_back(std::move(resource));
    }
    // The error is put on the whole list, as an absent entry has no node of its own to point at.
    for (const std::string& id : StaticNames::AllIds()) {
        if (!seenAt.Contains(id)) {
            list.Fail(fmt::format("no entry for \"{}\", an id the game itself uses", id));
        }
    }
    // Runs after the presence check and works on the finished records, whose nodes are gone. The
    // path of the faulty field is therefore rebuilt from seenAt, which has an entry for each
    // resource read, so the dereference below finds one.
    for (const Resource& resource : result.Resources) {
        const bool isCurrency =
            resource.Id == StaticNames::Soft || resource.Id == StaticNames::Hard;
        if (isCurrency && resource.ResourceType != Settings::ResourceType::None) {
            throw ConfigError(root.Asset(), *seenAt.TryGet(resource.Id) + ".ResourceType",
                              fmt::format("the currency \"{}\" must have type None", resource.Id));
        }
    }
    return result;
}

// Keeps each record, repeated steps included, in asset order and then checks that the shown steps
// exist and that the rewarded ones have a text. The two checks must stay in this order, because
// the second relies on the first.
std::vector<SingleTutorialSettings> SettingsReader::ReadTutorialSteps(
    const ConfigNode& root, std::vector<std::string>& warnings) {
    root.ExpectObject({"_tutorialSteps"});
    const ConfigNode list = root.Field("_tutorialSteps");
    std::vector<SingleTutorialSettings> steps;
    Core::OrderedMap<int32_t, std::string> seenAt;  // step -> path of its last record
    for (const ConfigNode& node : list.Items()) {
        node.ExpectObject({"Id", "Text", "HasSecondText", "SecondText", "RewardText"});
        SingleTutorialSettings step;
        step.Id = IntAtLeast(node.Field("Id"), 0);
        step.Text = node.StringField("Text");
        step.HasSecondText = node.BoolField("HasSecondText", false);
        // The second text may be left out only when HasSecondText is false; with the flag set it
        // is read without a fallback.
        step.SecondText = step.HasSecondText ? node.StringField("SecondText")
                                             : node.StringField("SecondText", "");
        step.RewardText = node.StringField("RewardText", "");
        if (const std::string* earlier = seenAt.TryGet(step.Id)) {
            NoteReplaced(warnings, node, "step", step.Id, *earlier);
        }
        // Overwrites the path of an earlier record of the same step, so the reward error further
        // down points at the record that counts.
        seenAt.Set(step.Id, node.Path());
        steps.push_back(std::move(step));
    }
    for (int32_t id = 0; id <= LAST_SHOWN_TUTORIAL_STEP; ++id) {
        if (!seenAt.Contains(id)) {
            list.Fail(fmt::format("no record for step {} (steps 0 to {} are shown)", id,
                                  LAST_SHOWN_TUTORIAL_STEP));
        }
    }
    for (int32_t id : REWARDED_TUTORIAL_STEPS) {
        // The last record of a step is the one the game reads.
        const SingleTutorialSettings* record = nullptr;
        for (const SingleTutorialSettings& step : steps) {
            // Runs through to the end instead of stopping at the first match, so the last record
            // wins. If step 2 is listed twice, only the second one's RewardText is tested.
            record = step.Id == id ? &step : record;
        }
        // The record cannot be null here: each rewarded step is among steps 0 to 5, and the loop
        // above has failed if one of those had no record.
        if (record->RewardText.empty()) {
            throw ConfigError(root.Asset(), *seenAt.TryGet(id) + ".RewardText",
                              fmt::format("step {} pays a reward and needs a reward text", id));
        }
    }
    return steps;
}

// Gives exactly one PlanetSettings per node, in asset order; CheckPlanetAbilities relies on that
// to match records to nodes by index. The derived orderings are not built here but in
// PlanetSettings::Init, which needs every resource id to be in the catalogue, as ReadResourceId
// ensures.
std::vector<PlanetSettings> SettingsReader::ReadPlanets(const ConfigNode& root,
                                                        const Catalogue& resources) {
    root.ExpectObject({"PlanetsList"});
    std::vector<PlanetSettings> planets;
    // A second planet with an id would take the first one's view and place in the save.
    Core::OrderedMap<int32_t, std::string> seenAt;
    for (const ConfigNode& node : root.Field("PlanetsList").Items()) {
        node.ExpectObject({"Id", "Resources", "PlanetIcon", "PriceMultiplier", "UnlockPrice",
                           "Distance", "AvailableOnStart", "AbilityId"});
        PlanetSettings planet;
        const ConfigNode id = node.Field("Id");
        planet.Id = IntAtLeast(id, 0);
        // The limit itself is allowed, so 9999 passes and 10000 fails.
        if (planet.Id > MAX_PLANET_ID) {
            id.Fail(
                fmt::format("must be at most {} (planet ids name the planet's pictures and "
                            "place in the world), found {}",
                            MAX_PLANET_ID, planet.Id));
        }
        if (const std::string* first = seenAt.TryGet(planet.Id)) {
            id.Fail(fmt::format("duplicate planet id {} (first at {})", planet.Id, *first));
        }
        seenAt.Set(planet.Id, node.Path());
        const ConfigNode list = node.Field("Resources");
        for (const ConfigNode& item : list.Items()) {
            item.ExpectObject({"Id", "Weight"});
            PlanetResource resource;
            resource.Id = ReadResourceId(item.Field("Id"), resources);
            // A weight is at least 1 and an empty list is refused below, so the sum that a
            // resource's share is divided by cannot be zero.
            resource.Weight = IntAtLeast(item.Field("Weight"), 1);
            planet.Resources.push_back(std::move(resource));
        }
        // Tested once the whole list is read, so that the message can give the real count.
        if (planet.Resources.empty() || planet.Resources.size() > MAX_PLANET_RESOURCES) {
            list.Fail(fmt::format("a planet mines one to {} resources, found {}",
                                  MAX_PLANET_RESOURCES, planet.Resources.size()));
        }
        // Added up in 64 bits so that the sum cannot overflow before it is tested. Three weights
        // of 2147483647 make 6442450941, which fits here but not in 32 bits.
        int64_t weightSum = 0;
        for (const PlanetResource& resource : planet.Resources) {
            weightSum += resource.Weight;
        }
        if (weightSum > std::numeric_limits<int32_t>::max()) {
            list.Fail("the weights add up beyond the 32-bit range");
        }
        planet.PlanetIcon = node.StringField("PlanetIcon");
        // Zero is refused as well as negative values, since this is the base the upgrade price
        // grows from.
        planet.PriceMultiplier = FloatAbove(node.Field("PriceMultiplier"), 0.0f);
        planet.UnlockPrice = IntAtLeast(node.Field("UnlockPrice"), 0);
        planet.Distance =
            FloatWithin(node.Field("Distance"), MIN_PLANET_DISTANCE, MAX_PLANET_DISTANCE);
        planet.AvailableOnStart = node.BoolField("AvailableOnStart", false);
        // Any integer is accepted at this point. Whether the ability exists is tested later by
        // CheckPlanetAbilities, which needs the finished tree.
        planet.AbilityId = node.IntField("AbilityId", NO_ABILITY);
        planets.push_back(std::move(planet));
    }
    return planets;
}

// Works in two passes: the first reads the abilities and records their ids, the second checks the
// links between them. Ids may be any integer here, negative ones included, but each must be
// unique.
std::vector<Ability> SettingsReader::ReadAbilities(const ConfigNode& root,
                                                   const Catalogue& resources) {
    root.ExpectObject({"Abilities"});
    const ConfigNode list = root.Field("Abilities");
    std::vector<Ability> abilities;
    Core::OrderedMap<int32_t, std::string> seenAt;
    // Runs parallel to abilities, with one node for each, so that a bad link found in the second
    // pass can be reported at its own place in the asset.
    std::vector<ConfigNode> linkLists;
    for (const ConfigNode& node : list.Items()) {
        node.ExpectObject(
            {"Id", "Available", "Name", "Description", "Sprite", "Price", "ToAbilities"});
        Ability ability;
        ability.Id = node.IntField("Id");
        if (const std::string* first = seenAt.TryGet(ability.Id)) {
            node.Field("Id").Fail(
                fmt::format("duplicate ability id {} (first at {})", ability.Id, *first));
        }
        seenAt.Set(ability.Id, node.Path());
        ability.Available = node.BoolField("Available", false);
        ability.Name = node.StringField("Name");
        ability.Description = node.StringField("Description");
        ability.Sprite = node.StringField("Sprite");
        ability.Price = ReadDemands(node.Field("Price"), resources);
        if (const auto links = node.OptionalField("ToAbilities")) {
            for (const ConfigNode& link : links->Items()) {
                ability.ToAbilities.push_back(link.Int());
            }
            linkLists.push_back(*links);
        } else {
            // Fills the slot of an ability without links to keep the indexes of both vectors
            // equal. The node is not used as a list, because the link loop for that ability has no
            // turns.
            linkLists.push_back(node);
        }
        abilities.push_back(std::move(ability));
    }
    // Links may point forward, so they are checked once every id is known.
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        const std::vector<int32_t>& links = abilities[i].ToAbilities;
        for (std::size_t k = 0; k < links.size(); ++k) {
            if (!seenAt.Contains(links[k])) {
                // Each item of the list gave one link in the same order, so item k is the source
                // of links[k].
                linkLists[i].Items()[k].Fail(
                    fmt::format("links to ability {}, which is not in the tree", links[k]));
            }
            // Only a direct link to itself is refused. Longer loops, such as 1 to 2 and back to 1,
            // pass this check.
            if (links[k] == abilities[i].Id) {
                linkLists[i].Items()[k].Fail(
                    fmt::format("ability {} links to itself", abilities[i].Id));
            }
        }
    }
    return abilities;
}

// Separate from ReadPlanets because it needs the ability tree. The planets must be the unchanged
// result of reading this same root, since planet i is reported at node i; sorting or filtering
// them first would blame the wrong entry.
void SettingsReader::CheckPlanetAbilities(const ConfigNode& planetsRoot,
                                          const std::vector<PlanetSettings>& planets,
                                          const AbilitiesTree& abilities) {
    const std::vector<ConfigNode> nodes = planetsRoot.Field("PlanetsList").Items();
    for (std::size_t i = 0; i < planets.size(); ++i) {
        const int32_t id = planets[i].AbilityId;
        // The "none" value is let through before the lookup, so -1 is accepted whether or not the
        // tree has an ability with that id.
        if (id != NO_ABILITY && abilities.FindAbility(id) == nullptr) {
            nodes[i]
                .Field("AbilityId")
                .Fail(fmt::format("names ability {}, which is not in the tree (-1 for none)", id));
        }
    }
}

// Reads both benches by the same rules and returns them as first and second. Repeated ids stay in
// the lists with a warning, and RecipeList::Init later lets the last one win in its id map.
std::pair<std::vector<RecipeSettings>, std::vector<RecipeSettings>> SettingsReader::ReadRecipes(
    const ConfigNode& root, const Catalogue& resources, std::vector<std::string>& warnings) {
    root.ExpectObject({"FirstBenchRecipes", "SecondBenchRecipes"});
    auto readList = [&](const ConfigNode& list) {
        std::vector<RecipeSettings> recipes;
        // Created anew for each list, so recipe 3 of the first bench and recipe 3 of the second do
        // not count as a repeat.
        Core::OrderedMap<int32_t, std::string> seenAt;
        for (const ConfigNode& node : list.Items()) {
            node.ExpectObject(
                {"Id", "ResultResourceId", "Weight", "Time", "Demands", "RecipePrice"});
            RecipeSettings recipe;
            recipe.Id = IntAtLeast(node.Field("Id"), 0);
            if (const std::string* first = seenAt.TryGet(recipe.Id)) {
                NoteReplaced(warnings, node, "recipe", recipe.Id, *first);
            } else {
                // Only the first path is stored, so a third entry with the same id is also
                // reported against the first.
                seenAt.Set(recipe.Id, node.Path());
            }
            recipe.ResultResourceId = ReadResourceId(node.Field("ResultResourceId"), resources);
            recipe.Weight = node.IntField("Weight");
            if (const auto time = node.OptionalField("Time")) {
                // A zero duration would complete cycles without end within one update.
                recipe.Time = IntAtLeast(*time, 1);
            }
            const ConfigNode demands = node.Field("Demands");
            recipe.Demands = ReadDemands(demands, resources);
            // Only the upper limit is tested; a recipe with an empty Demands list is accepted.
            if (recipe.Demands.size() > MAX_RECIPE_DEMANDS) {
                demands.Fail(fmt::format("a recipe takes at most {} inputs, found {}",
                                         MAX_RECIPE_DEMANDS, recipe.Demands.size()));
            }
            // An absent price leaves the default of 5, while an explicit 0 is kept.
            if (const auto price = node.OptionalField("RecipePrice")) {
                recipe.RecipePrice = IntAtLeast(*price, 0);
            }
            recipes.push_back(std::move(recipe));
        }
        return recipes;
    };
    // Braced initialisers are evaluated from left to right, so warnings about the first bench come
    // before those about the second.
    return {readList(root.Field("FirstBenchRecipes")), readList(root.Field("SecondBenchRecipes"))};
}

// Needs the finished catalogue and ability tree, because ReadTask checks the resource or ability a
// task names while reading it. Branches come back in asset order with repeats kept.
std::vector<TaskBranchSettings> SettingsReader::ReadTaskBranches(
    const ConfigNode& root, const Catalogue& resources, const AbilitiesTree& abilities,
    std::vector<std::string>& warnings) {
    root.ExpectObject({"TaskBranchSettingsList"});
    const ConfigNode list = root.Field("TaskBranchSettingsList");
    std::vector<TaskBranchSettings> branches;
    bool hasFirstBranch = false;
    Core::OrderedMap<int32_t, std::string> branchSeenAt;
    for (const ConfigNode& node : list.Items()) {
        node.ExpectObject(
            {"Id", "IsOpen", "BranchIdOpenCondition", "TaskIdOpenCondition", "Tasks"});
        const int32_t id = node.IntField("Id");
        if (const std::string* first = branchSeenAt.TryGet(id)) {
            NoteReplaced(warnings, node, "branch", id, *first);
        } else {
            branchSeenAt.Set(id, node.Path());
        }
        const bool isOpen = node.BoolField("IsOpen", false);
        const int32_t branchCondition = node.IntField("BranchIdOpenCondition");
        const int32_t taskCondition = node.IntField("TaskIdOpenCondition");
        std::vector<TaskSettings> tasks;
        // Task ids are compared within one branch only, so two branches may each have a task 0
        // without a warning.
        Core::OrderedMap<int32_t, std::string> taskSeenAt;
        for (const ConfigNode& item : node.Field("Tasks").Items()) {
            // The task is stored before the repeat check, which reads its id back from the vector.
            // A repeated task therefore stays in the list.
            tasks.push_back(ReadTask(item, resources, abilities));
            if (const std::string* first = taskSeenAt.TryGet(tasks.back().Id)) {
                NoteReplaced(warnings, item, "task", tasks.back().Id, *first);
            } else {
                taskSeenAt.Set(tasks.back().Id, item.Path());
            }
        }
        // Remembers a branch 0 found at any position, so it need not be the first in the list.
        hasFirstBranch = hasFirstBranch || id == 0;
        // The tasks are moved into the branch, so the local vector must not be used after this
        // call.
        branches.emplace_back(id, isOpen, branchCondition, taskCondition, std::move(tasks));
    }
    if (!hasFirstBranch) {
        list.Fail("no branch 0, the branch a new game starts with");
    }
    return branches;
}

// Reads the single settings object; unlike in the list readers, a bad value is reported on a field
// of the root.
MainGameSettings SettingsReader::ReadMainGame(const ConfigNode& root, const Catalogue& resources) {
    root.ExpectObject({"MaxInactiveMinutes", "AsteroidsCooldown", "CometsCooldown",
                       "AsteroidsRewards", "MinAsteroidsRewardsCount", "MaxAsteroidsRewardsCount"});
    MainGameSettings settings;
    const ConfigNode cap = root.Field("MaxInactiveMinutes");
    settings.MaxInactiveMinutes = IntAtLeast(cap, 0);
    // The limit is 2147483647 / 60, rounded down to 35791394. That many minutes make 2147483640
    // seconds, while one minute more would pass the 32-bit maximum.
    if (settings.MaxInactiveMinutes > MAX_INACTIVE_MINUTES_LIMIT) {
        cap.Fail(fmt::format("must be at most {} (the cap in seconds is a 32-bit count)",
                             MAX_INACTIVE_MINUTES_LIMIT));
    }
    settings.AsteroidsCooldown = FloatAtLeast(root.Field("AsteroidsCooldown"), 0.0f);
    settings.CometsCooldown = FloatAtLeast(root.Field("CometsCooldown"), 0.0f);
    const ConfigNode rewards = root.Field("AsteroidsRewards");
    for (const ConfigNode& item : rewards.Items()) {
        // An id may be listed more than once; the repeats are kept in the list.
        settings.AsteroidsRewards.push_back(ReadResourceId(item, resources));
    }
    if (settings.AsteroidsRewards.empty()) {
        rewards.Fail("needs at least one resource id to draw a reward from");
    }
    settings.MinAsteroidsRewardsCount = IntAtLeast(root.Field("MinAsteroidsRewardsCount"), 0);
    const ConfigNode max = root.Field("MaxAsteroidsRewardsCount");
    // The minimum just read is the lower bound here, so the range cannot be reversed: with a
    // minimum of 2, a maximum of 2 is accepted and 1 fails. The minimum must be read first.
    settings.MaxAsteroidsRewardsCount = IntAtLeast(max, settings.MinAsteroidsRewardsCount);
    return settings;
}

// Reads the boosts in asset order and then makes sure each type the game needs can be found
// through GetBoost.
BoostsSettings SettingsReader::ReadBoosts(const ConfigNode& root) {
    root.ExpectObject({"Boosts"});
    const ConfigNode list = root.Field("Boosts");
    BoostsSettings settings;
    for (const ConfigNode& node : list.Items()) {
        node.ExpectObject({"BoostType", "Sprite", "Name", "Description", "Price"});
        SingleBoost boost;
        // The index is cast straight to the enum, so the order of BoostTypeNames has to match the
        // values of BoostType.
        boost.BoostType = static_cast<Settings::BoostType>(
            node.Field("BoostType").EnumIndex("BoostType", BoostTypeNames()));
        boost.Sprite = node.StringField("Sprite");
        boost.Name = node.StringField("Name");
        boost.Description = node.StringField("Description");
        boost.Price = IntAtLeast(node.Field("Price"), 0);
        settings.Boosts.push_back(std::move(boost));
    }
    // The needed types are written out by hand, so a new boost type is not required in the asset
    // until it is added to this list.
    for (BoostType type :
         {BoostType::MiningSpeedBoost, BoostType::PlanetBoost, BoostType::CraftBoost}) {
        if (settings.GetBoost(type) == nullptr) {
            list.Fail(fmt::format("no entry for the boost {}", ToName(type)));
        }
    }
    return settings;
}

// Shared by ability prices and recipe inputs. It sets no limit on the number of entries and
// accepts an empty list; ReadRecipes adds its own maximum.
std::vector<Data::ResourceDemand> SettingsReader::ReadDemands(const ConfigNode& list,
                                                              const Catalogue& resources) {
    std::vector<Data::ResourceDemand> demands;
    for (const ConfigNode& node : list.Items()) {
        node.ExpectObject({"Id", "Value"});
        Data::ResourceDemand demand;
        demand.Id = ReadResourceId(node.Field("Id"), resources);
        // Compares with the entries already accepted, so the error falls on the second mention of
        // a resource. Two entries of the same id are refused and not added together.
        for (const Data::ResourceDemand& earlier : demands) {
            if (earlier.Id == demand.Id) {
                node.Field("Id").Fail(fmt::format("\"{}\" is listed twice", demand.Id));
            }
        }
        // An amount of 0 is refused; a resource that is not needed has to be left out of the list.
        demand.Value = IntAtLeast(node.Field("Value"), 1);
        demands.push_back(std::move(demand));
    }
    return demands;
}

// The one place where a resource id is checked against the catalogue. Later code such as
// PlanetSettings::Init looks ids up with at(), which needs them to be present. The comparison is
// exact, so a difference in case makes an id unknown.
std::string SettingsReader::ReadResourceId(const ConfigNode& node, const Catalogue& resources) {
    std::string id = node.String();
    if (!resources.Contains(id)) {
        node.Fail(fmt::format("unknown resource id \"{}\" (not in ResourcesList)", id));
    }
    return id;
}

// The meaning of Value and Count depends on the task type, so the type is read before either is
// checked. The description is tested last, because that test formats it with the fields filled in
// here.
TaskSettings SettingsReader::ReadTask(const ConfigNode& node, const Catalogue& resources,
                                      const AbilitiesTree& abilities) {
    // BranchId may be present (it is derived and overwritten at load).
    node.ExpectObject({"Id", "TaskType", "Description", "Value", "Count", "RewardCount",
                       "IsHardReward", "BranchId"});
    TaskSettings task;
    task.Id = IntAtLeast(node.Field("Id"), 0);
    task.TaskType = static_cast<Settings::TaskType>(
        node.Field("TaskType").EnumIndex("TaskType", TaskTypeNames()));
    task.Description = node.StringField("Description");
    const ConfigNode count = node.Field("Count");
    task.Count = IntAtLeast(count, 0);
    // For this type Value must be a catalogue id. For the others it is free text and may be left
    // out, which gives an empty string.
    if (task.TaskType == Settings::TaskType::CollectResource) {
        task.Value = ReadResourceId(node.Field("Value"), resources);
    } else {
        task.Value = node.StringField("Value", "");
    }
    // For a research task Count is not an amount but the id of the ability. This check has to come
    // before CheckDescription, which fetches that ability by the same id.
    if (task.TaskType == Settings::TaskType::ResearchAbility &&
        abilities.FindAbility(task.Count) == nullptr) {
        count.Fail(fmt::format("names ability {}, which is not in the tree", task.Count));
    }
    task.RewardCount = IntAtLeast(node.Field("RewardCount"), 0);
    task.IsHardReward = node.BoolField("IsHardReward", false);
    task.BranchId = node.IntField("BranchId", 0);
    CheckDescription(node.Field("Description"), task, abilities);
    return task;
}

// Formats the description once as a trial and throws the text away; only a format error matters.
// For a collect task with Count 50, "Collect {0} {1}" passes, while "{2}" fails because there are
// just two arguments.
void SettingsReader::CheckDescription(const ConfigNode& node, const TaskSettings& task,
                                      const AbilitiesTree& abilities) {
    // The text is formatted with exactly these arguments when shown; a placeholder beyond
    // them, or a format text that does not fit their type, would fail there.
    try {
        switch (task.TaskType) {
            case Settings::TaskType::ResearchAbility: {
                // The argument is a string, so a number format such as "{0:d}" is refused here
                // although it would suit the count of another task type.
                const std::string& name = abilities.GetAbility(task.Count).Name;
                static_cast<void>(fmt::vformat(task.Description, fmt::make_format_args(name)));
                break;
            }
            case Settings::TaskType::CollectResource: {
                const int32_t target = task.Count;
                const std::string& resource = task.Value;
                static_cast<void>(
                    fmt::vformat(task.Description, fmt::make_format_args(target, resource)));
                break;
            }
            // Every other type gets the count alone, so a "{1}" that is valid in a collect task
            // fails here. A type whose text is shown with more arguments needs its own case.
            default: {
                const int32_t target = task.Count;
                static_cast<void>(fmt::vformat(task.Description, fmt::make_format_args(target)));
                break;
            }
        }
    } catch (const fmt::format_error& error) {
        // Tells the author which placeholders the type offers. It repeats the choices of the
        // switch above and has to change along with them.
        const char* arguments = task.TaskType == Settings::TaskType::ResearchAbility
                                    ? "{0} the ability's name"
                                : task.TaskType == Settings::TaskType::CollectResource
                                    ? "{0} the count and {1} the resource"
                                    : "{0} the count";
        // Turns the library's error into a configuration error at the Description field, with the
        // library's own message at the end.
        node.Fail(fmt::format("the text \"{}\" does not fit a {} task ({}): {}", task.Description,
                              ToName(task.TaskType), arguments, error.what()));
    }
}

}  // namespace Settings
