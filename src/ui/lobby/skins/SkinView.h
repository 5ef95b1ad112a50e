#pragma once

#include "meta/progress/SkinTypes.h"
#include "platform/events/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/services/StoreService.h"

#include <memory>
#include <string>
#include <vector>

class AchievementView;
class Button;
class ColorSwapMenuManager;
class ImageWidget;
class Purchasing;
class PurchasingButton;
class TextWidget;
class WidgetRect;
struct Material;
struct PlayerLoadout;
struct PointerData;

// The skins screen: a carousel of shark skins and one of boat skins, each swiped one skin at a time. It names the skin
// in view and shows whether it is owned, selected or still to be earned; the select button keeps the owned skins in
// view as the player's and tells the lobby. Colours chosen in the colour menu show on the shark in view, and stay only
// when owned.
class SkinView : public Component {
public:
    Handle<Button> colorSwapMenuButton;
    Handle<ColorSwapMenuManager> colorSwapManager;
    Handle<AchievementView> sharkAchievementView, boatAchievementView; // Either may be missing.
    Handle<WidgetRect> sharkSkinsContent, boatSkinsContent;            // The strips that move.
    Handle<TextWidget> sharkNameText, boatNameText;
    // Each marks whether the skin in view is the selected one.
    Handle<ImageWidget> sharkSelectedCircle, boatSelectedCircle;
    Color selectedSprite = Color::white, notSelectedSprite = Color::white;
    Handle<PurchasingButton> sharkPurchaseButton, boatPurchaseButton;
    Handle<TextWidget> sharkPriceTxt, boatPriceTxt;
    Handle<Button> selectButton, closeButton;
    Handle<SceneObject> sharkOwnedSprite, boatOwnedSprite;
    Handle<SceneObject> offlineWarningShark, offlineWarningBoat;
    // The device shark's two looks.
    Handle<SceneObject> androidShark, iphoneShark;
    std::vector<Handle<SceneObject>> ghostTrails;
    // In display order, each named as its skin and carrying a CatalogItem.
    std::vector<Handle<SceneObject>> sharkSkins, boatSkins;
    int sharkSkinDistance = 560;
    int boatSkinDistance = 530;
    // The lobby's loadout, whose colour the selected shark wears as the screen opens.
    std::shared_ptr<PlayerLoadout> loadout;

    Event<> SkinsSelected;

    static constexpr std::string_view selectedSharkKey = "SelectedSharkSkin";
    static constexpr std::string_view selectedBoatKey = "SelectedBoatSkin";
    // The product whose price every skin shows.
    static constexpr std::string_view priceProductId = "03454_boatskin06_vantry_tier01";

    int ClosestSharkSkin() const { return closestSharkSkin; }
    int ClosestBoatSkin() const { return closestBoatSkin; }
    const std::string& CurrentSharkSkin() const { return currentSharkSkin; }
    const std::string& CurrentBoatSkin() const { return currentBoatSkin; }
    Handle<SceneObject> SharkInView() const { return currSharkSKinGO; }

    void OnEnable() override;
    void OnDisable() override;
    void OnEnd() override;

    // The carousels' pointer events.
    void OnSharkDrag(const PointerData& pointer);
    void OnEndSharkDrag(const PointerData& pointer);
    void OnBoatDrag(const PointerData& pointer);
    void OnEndBoatDrag(const PointerData& pointer);

    void SaveSelectedSkins();
    // Gives the shark in view back the last colour that it owns, and hides the trails.
    void ResetToValidColorSkin();
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason);
    void GetSharkItemUnlockStatus();
    void GetBoatItemUnlockStatus();
    void SetSharkStatus(const std::string& name);
    void SetBoatStatus(const std::string& name);
    void DisableGhostTrails();

    // An item counts as owned when it is free or its product is in the owned list.
    static bool IsOwned(const SceneObject& item);

private:
    void InitView();
    void OnColorChanged(const std::shared_ptr<Material>& mat, bool inInventory);
    void ShowSelectedShark();
    void ShowColorMenu();

    Routine LerpToSkin(Handle<WidgetRect> strip, float position, const bool& isDragging);
    void StartSharkSnap(float position);
    void StartBoatSnap(float position);
    // Moves the strip with the pointer, in the strip's own units.
    static void FollowPointer(WidgetRect& strip, const PointerData& pointer);
    static int Nearest(const std::vector<Handle<SceneObject>>& items, const WidgetRect& strip);
    static int SwipedTo(int closest, float startX, float endX, size_t count);
    void BringSharkIntoView(SceneObject& item);

    SceneObject* SharkItem(std::string_view name) const;
    SceneObject* BoatItem(std::string_view name) const;
    static void SetMaterial(SceneObject& item, const std::shared_ptr<Material>& material);
    static std::shared_ptr<Material> MaterialOf(SceneObject& item);

    Purchasing* purchasing = nullptr;
    Handle<SceneObject> currSharkSKinGO;
    std::string currentSharkSkin, currentBoatSkin;
    std::string selectedSharkSkin, selectedBoatSkin;
    bool isDraggingShark = false, isDraggingBoat = false;
    int closestSharkSkin = 0, closestBoatSkin = 0;
    RoutineHandle sharkLerpRoutine, boatLerpRoutine;
    Vec2 startPos, endPos;
    SharkSkinType sharkSkinInView = SharkSkinType::Mordax;
    BoatSkinType boatSkinInView = BoatSkinType::RedFishingBoat;
    std::shared_ptr<Material> oldSharkMat, currSharkMat, inViewMat;
};
