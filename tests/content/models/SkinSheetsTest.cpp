#include "ModelPhotos.h"
#include "content/models/BoatModels.h"
#include "content/models/CrewModels.h"
#include "content/models/SharkModels.h"
#include "content/models/SwimmerModels.h"
#include "meta/progress/ColorSwaps.h"
#include "platform/data/DataFile.h"
#include "ui/lobby/skins/ColorSwapMenu.h"

#include <fstream>
#include <optional>

// Every skin side by side, so that a person can tell whether any of them looks like another or looks poor. With
// MORDAX_MODEL_SHOTS set, each sheet is kept as NAME.png beside NAME.txt, which says what stands in each row.
class SkinSheets : public ModelPhotos {
protected:
    static constexpr float matchViewMiddle = -4; // Under the middle of the match's screen.

    struct Model {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        float scale = 1;
        float yaw = 0;
    };

    // A grid of cells `cell` apart, laid on the sea and seen from above, or standing upright and seen level.
    struct Layout {
        Vec2 cell;
        bool isUpright = false;
        float pitch = 57; // Of the camera; as in a match unless upright.
        float fieldOfView = 24;
        bool isMatchView = false;        // Through the match's camera, with the grid under the middle of the screen.
        int width = 1600, height = 1200; // Of the picture; the match's view keeps the phone's.
    };

    // The next model goes in the next column of the row; `label` names it in the legend.
    void Put(const std::string& label, Model model) { rows.back().push_back({label, std::move(model)}); }
    void NewRow() { rows.emplace_back(); }

    // Frames the grid, draws it, keeps the picture and its legend, and checks that every model stands in its cell.
    void ShootSheet(const std::string& name, const Layout& layout) {
        if (!layout.isMatchView) {
            ScreenOf().width = layout.width;
            ScreenOf().height = layout.height;
        }
        AddSea();
        Camera& camera =
            layout.isMatchView ? AddCamera() : AddCameraAt({}, layout.isUpright ? 0 : layout.pitch, layout.fieldOfView);
        size_t columns = 0;
        for (const auto& row : rows)
            columns = std::max(columns, row.size());
        const Vec2 extent{static_cast<float>(columns) * layout.cell.x, static_cast<float>(rows.size()) * layout.cell.y};
        const auto cellCenter = [&](size_t row, size_t column) {
            const float x = (static_cast<float>(column) + 0.5f) * layout.cell.x - extent.x / 2;
            const float across = extent.y / 2 - (static_cast<float>(row) + 0.5f) * layout.cell.y; // The first on top.
            if (layout.isUpright)
                return Vec3{x, across + extent.y / 2 + 2, 0};
            return Vec3{x, 0, across + (layout.isMatchView ? matchViewMiddle : 0)};
        };
        if (!layout.isMatchView)
            Frame(camera, layout.isUpright ? Vec3{0, extent.y / 2 + 2, 0} : Vec3{}, extent, layout.isUpright);
        Step();
        const auto sea = renderer->Capture();

        std::ofstream legend;
        if (const auto folder = ShotsFolder())
            legend.open(*folder / (name + ".txt"));
        legend << name << ".png, left to right in each row:\n";
        for (size_t row = 0; row < rows.size(); ++row) {
            legend << "row " << row + 1 << ":";
            for (size_t column = 0; column < rows[row].size(); ++column) {
                const auto& [label, model] = rows[row][column];
                legend << (column == 0 ? " " : ", ") << label;
                const Vec3 at = cellCenter(row, column) - model.mesh->bounds.center * model.scale;
                AddModel(model.mesh, model.material, layout.isUpright ? at : Vec3{at.x, 0, at.z},
                         layout.isUpright ? 90.0f : model.yaw, model.scale);
            }
            legend << "\n";
        }
        Step();
        const auto picture = Shoot(name);

        for (size_t row = 0; row < rows.size(); ++row)
            for (size_t column = 0; column < rows[row].size(); ++column) {
                const Vec3 center = cellCenter(row, column);
                EXPECT_GT(ChangedShare(*sea, *picture, center, center + Vec3{layout.cell.x / 4, 0, 0}), 0.1f)
                    << name << ": " << rows[row][column].first << " does not show in its cell";
            }
    }

    // The shark skins in the order of their table, four to a row.
    void PutSharks(float scale) {
        for (size_t i = 0; i < SharkLooks().size(); ++i) {
            if (i > 0 && i % 4 == 0)
                NewRow();
            const SharkLook& look = SharkLooks()[i];
            Put(look.name, {MakeSharkMesh(look), MakeSharkMaterial(look), scale});
        }
    }

    // A row for each boat from `first` on: its three stages, then their wrecks, unless `stage` picks one stage alone.
    void PutBoats(size_t first, size_t count, std::optional<int> stage = {}, size_t perRow = 4) {
        const auto looks = BoatLooks();
        size_t inRow = 0;
        for (size_t i = first; i < std::min(looks.size(), first + count); ++i) {
            const BoatLook& look = looks[i];
            const auto paint = MakeBoatMaterial(look);
            if (stage) {
                if (inRow++ == perRow) {
                    NewRow();
                    inRow = 1;
                }
                Put(look.name, {MakeBoatModel(look, *stage).mesh, paint});
                continue;
            }
            if (i > first)
                NewRow();
            for (int each = 0; each < boatStages; ++each)
                Put(fmt::format("{} stage {}", look.name, each + 1), {MakeBoatModel(look, each).mesh, paint});
            for (int each = 0; each < boatStages; ++each)
                Put(fmt::format("{} wreck {}", look.name, each + 1), {MakeWreckMesh(look, each), paint});
        }
    }

private:
    // Backs the camera off along its view until the grid fills most of the picture.
    static void Frame(Camera& camera, Vec3 center, Vec2 extent, bool isUpright) {
        const Vec3 view = camera.Object().Rotation() * Vec3::forward;
        const std::array<Vec3, 4> corners = isUpright
                                                ? std::array<Vec3, 4>{{{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}}}
                                                : std::array<Vec3, 4>{{{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}}};
        float distance = 100;
        for (int pass = 0; pass < 6; ++pass) {
            camera.Object().SetPosition(center - view * distance);
            float reach = 0; // Of the farthest corner from the middle of the picture, 1 at its edge.
            for (const Vec3 corner : corners) {
                const Vec3 point =
                    center + Vec3{corner.x * extent.x / 2, corner.y * extent.y / 2, corner.z * extent.y / 2};
                const Vec3 onView = camera.WorldToViewport(point);
                reach = std::max({reach, std::abs(onView.x * 2 - 1), std::abs(onView.y * 2 - 1)});
            }
            distance *= reach / 0.94f;
        }
        camera.Object().SetPosition(center - view * distance);
    }

    // The share of the pixels around `center`, out to where `edge` falls, that the models changed.
    static float ChangedShare(const Texture& before, const Texture& after, Vec3 center, Vec3 edge) {
        const Vec3 middle = Camera::Main()->WorldToScreen(center);
        const int radius = std::max(2, RoundToInt(Distance(middle, Camera::Main()->WorldToScreen(edge))));
        int changed = 0, all = 0;
        for (int y = RoundToInt(middle.y) - radius; y <= RoundToInt(middle.y) + radius; ++y)
            for (int x = RoundToInt(middle.x) - radius; x <= RoundToInt(middle.x) + radius; ++x) {
                if (x < 0 || y < 0 || x >= after.Width() || y >= after.Height())
                    continue;
                const Pixel a = before.At(x, y), b = after.At(x, y);
                ++all;
                changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
            }
        return all == 0 ? 0 : static_cast<float>(changed) / static_cast<float>(all);
    }

    std::vector<std::vector<std::pair<std::string, Model>>> rows{1};
};

constexpr float sheetSharkScale = 10; // 14 long, as a boat of size 1.

TEST_F(SkinSheets, EverySharkFromAbove) {
    PutSharks(sheetSharkScale);
    ShootSheet("sheet-sharks-above", {.cell = {20, 20}});
}

TEST_F(SkinSheets, EverySharkSideOn) {
    PutSharks(sheetSharkScale);
    ShootSheet("sheet-sharks-side", {.cell = {20, 9}, .isUpright = true});
}

// Each row is a shark in its colours as the skins screen lists them, its own first.
TEST_F(SkinSheets, EveryColourSwap) {
    const auto config = LoadDataFile<ColorSwapConfig>("colorswaps.json");
    bool isFirst = true;
    for (const auto& [skin, swaps] : config.colorSwaps) {
        if (!std::exchange(isFirst, false))
            NewRow();
        const SharkLook& look = SharkLookNamed(EnumName(skin));
        const auto mesh = MakeSharkMesh(look);
        const auto own = MakeSharkMaterial(look);
        for (const auto& [slot, colours] : swaps.colorSwap)
            Put(fmt::format("{} {}", look.name, colours.name),
                {mesh, ColorSwapMaterial(*own, colours), sheetSharkScale});
    }
    ShootSheet("sheet-shark-colours", {.cell = {18, 15}, .width = 900, .height = 1800});
}

// Six boats to a sheet.
TEST_F(SkinSheets, BoatsOneToSix) {
    PutBoats(0, 6);
    ShootSheet("sheet-boats-1", {.cell = {18, 19}, .width = 1500, .height = 1400});
}

TEST_F(SkinSheets, BoatsSevenToTwelve) {
    PutBoats(6, 6);
    ShootSheet("sheet-boats-2", {.cell = {18, 19}, .width = 1500, .height = 1400});
}

TEST_F(SkinSheets, BoatsThirteenToSeventeen) {
    PutBoats(12, 6);
    ShootSheet("sheet-boats-3", {.cell = {18, 19}, .width = 1500, .height = 1400});
}

// The bonus boat's three boats and their skippers, then the fisherman and his dinghy, and the swimmers.
TEST_F(SkinSheets, BonusBoatsCrewAndSwimmers) {
    for (const auto& [boat, stage] :
         std::initializer_list<std::pair<const char*, int>>{{"PirateBoat", 2}, {"PellamBoat", 1}, {"RiverBoat", 1}}) {
        const BoatLook& look = BoatLookNamed(boat);
        Put(fmt::format("{} stage {}", boat, stage + 1), {MakeBoatModel(look, stage).mesh, MakeBoatMaterial(look)});
    }
    NewRow();
    for (const std::string_view skipper : BonusSkippers())
        Put(std::string(skipper), {MakeBonusSkipperMesh(skipper), {}, 4, 180});
    NewRow();
    Put("fisherman", {MakeFishermanMesh(), {}, 4, 180});
    Put("paddle boat", {MakePaddleBoatMesh(), MakeBoatMaterial(BoatLooks().front()), 2.5f});
    NewRow();
    for (const SwimmerLook& swimmer : SwimmerLooks())
        Put(swimmer.name, {MakeSwimmerMesh(swimmer), MakeSwimmerMaterial(swimmer), 5, 180});
    ShootSheet("sheet-bonus-crew-swimmers", {.cell = {18, 16}, .width = 1200, .height = 1500});
}

// Through the match's own camera, where a boat of size 1 is an eighth of the screen across.
TEST_F(SkinSheets, BoatsAtMatchScale) {
    PutBoats(0, BoatLooks().size(), 0);
    ShootSheet("sheet-match-boats-stage1", {.cell = {24, 22}, .isMatchView = true});
}

TEST_F(SkinSheets, ArmedBoatsAtMatchScale) {
    PutBoats(0, BoatLooks().size(), 2);
    ShootSheet("sheet-match-boats-stage3", {.cell = {24, 22}, .isMatchView = true});
}

TEST_F(SkinSheets, SharksAtMatchScale) {
    PutSharks(12); // Smaller than the least of Mordax's sizes, so that all fit at once.
    ShootSheet("sheet-match-sharks", {.cell = {27, 28}, .isMatchView = true});
}
