// The recipes the bench and recipe tests use: workshop recipes 0, 1, 2 in weight order (5, 8
// and 12 seconds) and one recycling recipe of 6 seconds.
#pragma once

#include "services/EconomyWorld.h"

namespace EconomyTest {

inline Settings::MemoryAssetSource RecipeAssets() {
    Settings::MemoryAssetSource assets = FixtureAssets();
    assets.Set("RecipeList", R"({
      "FirstBenchRecipes": [
        {"Id": 1, "ResultResourceId": "Computer", "Weight": 1, "Time": 8, "RecipePrice": 400,
         "Demands": [{"Id": "Ingots", "Value": 2}]},
        {"Id": 0, "ResultResourceId": "Ingots", "Weight": 0,
         "Demands": [{"Id": "Metals", "Value": 3}, {"Id": "Coal", "Value": 2}]},
        {"Id": 2, "ResultResourceId": "Armor", "Weight": 2, "Time": 12, "RecipePrice": 900,
         "Demands": [{"Id": "Ingots", "Value": 1}]}
      ],
      "SecondBenchRecipes": [
        {"Id": 0, "ResultResourceId": "Chemicals", "Weight": 0, "Time": 6, "RecipePrice": 0,
         "Demands": [{"Id": "Organic", "Value": 4}]}
      ]
    })");
    return assets;
}

}  // namespace EconomyTest
