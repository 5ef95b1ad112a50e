#include "content/backend/ProductCatalogue.h"

#include "platform/data/DataFile.h"

namespace {

// The store reads prices from the same rows; the backend takes only the ids.
struct ProductRow {
    std::string id;
    int price = 0;
};
DESCRIBE_FIELDS(ProductRow, id, price)

struct ProductRows {
    std::vector<ProductRow> products;

    void Check(const JsonPlace& place) const {
        for (const ProductRow& row : products)
            place.Require(!row.id.empty(), "products", "an id in every row");
    }
};
DESCRIBE_FIELDS(ProductRows, products)

} // namespace

std::vector<CatalogueItem> LoadProductCatalogue() {
    std::vector<CatalogueItem> catalogue;
    for (const ProductRow& row : LoadDataFile<ProductRows>("products.json").products)
        catalogue.push_back({.itemId = row.id, .itemClass = "Product"});
    return catalogue;
}
