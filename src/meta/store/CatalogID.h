/*
 * Numbers the store's products and turns each number into its product id. The enumerators, their
 * description below and the rows of the product file must agree in order, because Purchasing
 * compares the file with them row by row. A new product therefore needs an entry in all three.
 */
#pragma once

#include "platform/base/Describe.h"

#include <string>

// The store's products, in the order of data/products.json. Each name is "_" followed by the product id, so skin items
// and achievements can name a product in their fields.
enum class CatalogID {
    // Stands for no product and has no row in the file, so the first product, with value 2, is row
    // 1.
    None = 1,
    // The underscore is there because a C++ identifier cannot begin with a digit.
    _03454_boatskin01_motor_tier01 = 2,
    _03454_boatskin02_racing_tier01,
    _03454_boatskin03_sailing_tier01,
    _03454_boatskin04_polynesian_tier01,
    _03454_boatskin05_submarine_tier01,
    _03454_boatskin06_vantry_tier01,
    _03454_boatskin07_pellam_tier01,
    _03454_boatskin08_police_tier01,
    _03454_boatskin09_hunter_tier01,
    // The one product that is not a skin. Its value is 11 and its row is 10, as each row is one
    // less than the value.
    _03454_adremoval_micro_tier03,
    _03454_sharkskin01_mecha_tier01,
    _03454_sharkskin02_scarred_tier01,
    _03454_sharkskin03_hammer_tier01,
    _03454_sharkskin04_goblin_tier01,
    _03454_sharkskin05_bull_tier01,
    _03454_sharkskin06_tiger_tier01,
    _03454_sharkskin07_thresher_tier01,
    _03454_sharkskin08_whale_tier01,
    _03454_sharkskin09_baskin_tier01,
    _03454_sharkskin10_device_tier01,
    _03454_sharkskin11_holo_tier01,
    // Boat and shark skins mix from here on, so a product's kind cannot be told from a range of
    // values. An entry inserted in the middle would shift the value of each one after it.
    _03454_boatskin10_river_tier01,
    _03454_boatskin11_hover_tier01,
    _03454_sharkskin12_rockcandy_tier01,
    _03454_boatskin12_swan_tier01,
    _03454_sharkskin13_bunny_tier01,
    _03454_boatskin13_ghost_tier01,
    _03454_sharkskin14_bone_tier01,
};
// Supplies the names and the order used at run time, so an enumerator missing here would have
// neither.
DESCRIBE_ENUM(CatalogID, None, _03454_boatskin01_motor_tier01, _03454_boatskin02_racing_tier01,
              _03454_boatskin03_sailing_tier01, _03454_boatskin04_polynesian_tier01, _03454_boatskin05_submarine_tier01,
              _03454_boatskin06_vantry_tier01, _03454_boatskin07_pellam_tier01, _03454_boatskin08_police_tier01,
              _03454_boatskin09_hunter_tier01, _03454_adremoval_micro_tier03, _03454_sharkskin01_mecha_tier01,
              _03454_sharkskin02_scarred_tier01, _03454_sharkskin03_hammer_tier01, _03454_sharkskin04_goblin_tier01,
              _03454_sharkskin05_bull_tier01, _03454_sharkskin06_tiger_tier01, _03454_sharkskin07_thresher_tier01,
              _03454_sharkskin08_whale_tier01, _03454_sharkskin09_baskin_tier01, _03454_sharkskin10_device_tier01,
              _03454_sharkskin11_holo_tier01, _03454_boatskin10_river_tier01, _03454_boatskin11_hover_tier01,
              _03454_sharkskin12_rockcandy_tier01, _03454_boatskin12_swan_tier01, _03454_sharkskin13_bunny_tier01,
              _03454_boatskin13_ghost_tier01, _03454_sharkskin14_bone_tier01)

// The name less its first character. None gives "one", which is no product.
inline std::string ProductId(CatalogID item) {
    // An empty name would make substr throw, since position 1 lies past its end.
    return EnumName(item).substr(1);
}
