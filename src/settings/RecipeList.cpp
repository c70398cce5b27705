// Orders and indexes of the two recipe lists.
#include "settings/RecipeList.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Settings {

// Owns two recipe lists and gives each a weight-sorted view and an id map, both made of pointers
// into the list. The constructor only takes the lists; until Init has run, the views are empty and
// each lookup fails. FindRecipe picks the map by bench, and GetRecipe turns its null result into
// an exception. The lists must not change size once Init has run.
RecipeList::RecipeList(std::vector<RecipeSettings> firstBenchRecipes,
                       std::vector<RecipeSettings> secondBenchRecipes)
    : _firstBenchRecipes(std::move(firstBenchRecipes)),
      _secondBenchRecipes(std::move(secondBenchRecipes)) {}

void RecipeList::Init() {
    _sortedFirstBenchRecipes = SortByWeight(_firstBenchRecipes);
    _sortedSecondBenchRecipes = SortByWeight(_secondBenchRecipes);
    _firstBenchRecipesDict = InitDictionary(_firstBenchRecipes);
    _secondBenchRecipesDict = InitDictionary(_secondBenchRecipes);
}

const RecipeSettings& RecipeList::GetRecipe(int32_t benchId, int32_t recipeId) const {
    if (const RecipeSettings* recipe = FindRecipe(benchId, recipeId)) {
        return *recipe;
    }
    throw std::out_of_range(
        fmt::format("no recipe {} is configured for bench type {}", recipeId, benchId));
}

const RecipeSettings* RecipeList::FindRecipe(int32_t benchId, int32_t recipeId) const {
    // Any non-zero bench id selects the second list, so 2 or -1 behaves like 1.
    const RecipeDict& dict = benchId != 0 ? _secondBenchRecipesDict : _firstBenchRecipesDict;
    const RecipeSettings* const* found = dict.TryGet(recipeId);
    return found ? *found : nullptr;
}

std::vector<const RecipeSettings*> RecipeList::SortByWeight(
    const std::vector<RecipeSettings>& recipes) {
    std::vector<const RecipeSettings*> sorted;
    sorted.reserve(recipes.size());
    for (const RecipeSettings& recipe : recipes) {
        sorted.push_back(&recipe);
    }
    // Duplicate ids all stay in this view, unlike in the id map. Weights 20, 10, 10 give the
    // second, third and first recipe.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const RecipeSettings* a, const RecipeSettings* b) { return a->Weight < b->Weight; });
    return sorted;
}

RecipeList::RecipeDict RecipeList::InitDictionary(const std::vector<RecipeSettings>& recipes) {
    RecipeDict dict;
    for (const RecipeSettings& recipe : recipes) {
        dict.Set(recipe.Id, &recipe);
    }
    return dict;
}

}  // namespace Settings
