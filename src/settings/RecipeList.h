// The asset "RecipeList": the workshop recipes (bench type 0) and the recycling recipes
// (bench type 1), each indexed by id and ordered by weight.
#pragma once

#include <cstdint>
#include <vector>

#include "core/OrderedMap.h"
#include "settings/RecipeSettings.h"

namespace Settings {

class RecipeList {
public:
    using RecipeDict = Core::OrderedMap<int32_t, const RecipeSettings*>;

    RecipeList() = default;
    RecipeList(std::vector<RecipeSettings> firstBenchRecipes,
               std::vector<RecipeSettings> secondBenchRecipes);
    // The indexes point into the lists: moving keeps them valid, copying would not.
    RecipeList(const RecipeList&) = delete;
    RecipeList& operator=(const RecipeList&) = delete;
    RecipeList(RecipeList&&) = default;
    RecipeList& operator=(RecipeList&&) = default;

    // Builds both weight orders (stable) and both dictionaries (a later duplicate id replaces
    // an earlier one).
    void Init();

    const std::vector<RecipeSettings>& FirstBenchRecipes() const { return _firstBenchRecipes; }
    const std::vector<RecipeSettings>& SecondBenchRecipes() const { return _secondBenchRecipes; }
    const RecipeDict& FirstBenchRecipesDict() const { return _firstBenchRecipesDict; }
    const RecipeDict& SecondBenchRecipesDict() const { return _secondBenchRecipesDict; }
    // The order in which a kind's recipes are offered and unlocked: ascending Weight.
    const std::vector<const RecipeSettings*>& SortedFirstBenchRecipes() const {
        return _sortedFirstBenchRecipes;
    }
    const std::vector<const RecipeSettings*>& SortedSecondBenchRecipes() const {
        return _sortedSecondBenchRecipes;
    }

    // Recipe `recipeId` of the recycling list when `benchId` is non-zero, else of the
    // workshop list; throws std::out_of_range when absent.
    const RecipeSettings& GetRecipe(int32_t benchId, int32_t recipeId) const;
    const RecipeSettings* FindRecipe(int32_t benchId, int32_t recipeId) const;  // or nullptr

private:
    static std::vector<const RecipeSettings*> SortByWeight(
        const std::vector<RecipeSettings>& recipes);
    static RecipeDict InitDictionary(const std::vector<RecipeSettings>& recipes);

    std::vector<RecipeSettings> _firstBenchRecipes;
    std::vector<RecipeSettings> _secondBenchRecipes;
    RecipeDict _firstBenchRecipesDict;
    RecipeDict _secondBenchRecipesDict;
    std::vector<const RecipeSettings*> _sortedFirstBenchRecipes;
    std::vector<const RecipeSettings*> _sortedSecondBenchRecipes;
};

}  // namespace Settings
