/*
 * Runs the skins screen: two carousels, for sharks and boats, that the player swipes, previews and
 * confirms. Opening reads the stored choices, puts them in view and slides the strips to them; a
 * drag then moves a strip and brings the nearest item into view, and its end settles one item
 * along. The selected names are the saved choices, while the current names follow what is in view,
 * and only SaveSelectedSkins turns the second into the first. For the shark, inViewMat,
 * oldSharkMat and the ColorChanged message decide which colour it wears and which it falls back
 * to.
 */
#include "ui/lobby/skins/SkinView.h"

#include "core/io/Log.h"
#include "core/settings/Prefs.h"
#include "flow/lobby/LobbyEvents.h"
#include "flow/services/Service.h"
#include "flow/services/Services.h"
#include "meta/progress/CatalogItem.h"
#include "meta/progress/PlayerLoadout.h"
#include "meta/progress/Progress.h"
#include "meta/store/Purchasing.h"
#include "platform/device/Device.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/PointerHandlers.h"
#include "platform/widgets/TextWidget.h"
#include "ui/lobby/skins/AchievementView.h"
#include "ui/lobby/skins/ColorSwapMenu.h"
#include "ui/store/PurchasingButton.h"

#include <algorithm>
#include <cmath>

namespace {

// A snap runs for at most this long; the rate times the frame's seconds is the share of the
// remaining distance covered in that frame.
constexpr float snapSeconds = 2;
constexpr float snapRate = 15;

bool OnIphone() {
    return Engine::Get<Device>().RunsOn() == Platform::IPhone;
}

SceneObject* ItemNamed(const std::vector<Handle<SceneObject>>& items, std::string_view name) {
    // The last match wins, as in IndexOf, so both settle on the same item if a name occurs twice.
    // No match gives null here, but index 0 there.
    SceneObject* found = nullptr;
    for (const Handle<SceneObject>& item : items)
        if (item && item->name == name)
            found = item.Get();
    return found;
}

// The index of the last item of that name, as the carousel is built in display order.
int IndexOf(const std::vector<Handle<SceneObject>>& items, std::string_view name) {
    int index = 0;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->name == name)
            index = static_cast<int>(i);
    return index;
}

// The stored selection, or the default skin's name when none is stored or the stored one names no skin here.
template <class Skin>
std::string ReadSelection(std::string_view key, const std::vector<Handle<SceneObject>>& items) {
    // The default is the enumerator whose value is zero, so the enum's numbering decides it.
    std::string fallback = EnumName(Skin{});
    if (!Prefs::HasKey(key)) {
        Prefs::SetString(key, fallback);
        return fallback;
    }
    std::string stored = Prefs::GetString(key);
    // The text must both parse as a skin and name an item in this carousel. Otherwise the default
    // is returned, but the stored text is left as it is until a new selection is saved.
    if (!ParseEnum<Skin>(stored) || !ItemNamed(items, stored))
        return fallback;
    return stored;
}

CatalogID ItemIdOf(const SceneObject& item) {
    const auto* catalog = item.Find<CatalogItem>();
    return catalog ? catalog->itemId : CatalogID::None;
}

} // namespace

bool SkinView::IsOwned(const SceneObject& item) {
    // An item with no catalogue entry, or with the id None, counts as owned, so it can be selected
    // without a purchase.
    const CatalogID id = ItemIdOf(item);
    return id == CatalogID::None ||
           std::ranges::find(*Progress::InventoryIds, ProductId(id)) != Progress::InventoryIds->end();
}

// --- Moments

void SkinView::OnEnable() {
    // The store, the colour messages and the select button are bound once, before the first opening reads them.
    if (!purchasing) {
        purchasing = Service::GetPurchasing();
        if (purchasing) {
            // Neither handler takes the granted product, so each checks again the item that its
            // own carousel has in view.
            purchasing->PurchaseGranted.Add(this, &SkinView::GetSharkItemUnlockStatus);
            purchasing->PurchaseGranted.Add(this, &SkinView::GetBoatItemUnlockStatus);
            purchasing->PurchaseFailed.Add(this, &SkinView::OnPurchaseFailed);
        }
        LobbyEvents::Receive<ColorSwapEvents::ColorChanged>().Subscribe(
            this,
            [this](const ColorSwapEvents::ColorChanged& changed) { OnColorChanged(changed.mat, changed.inInventory); });
        if (selectButton)
            selectButton->clicked.Add(this, &SkinView::SaveSelectedSkins);
    }

    // SaveSelectedSkins switches it off at a press, so each opening gives it back.
    if (selectButton)
        selectButton->interactable = true;
    if (colorSwapMenuButton) {
        // Removed before being added, so that repeated openings leave one registration and one
        // press acts once.
        colorSwapMenuButton->clicked.Remove(this, &SkinView::ShowColorMenu);
        colorSwapMenuButton->clicked.Add(this, &SkinView::ShowColorMenu);
    }
    if (closeButton) {
        closeButton->clicked.Remove(this, &SkinView::ResetToValidColorSkin);
        closeButton->clicked.Add(this, &SkinView::ResetToValidColorSkin);
    }
    // Reads the stored names that the achievement views below are given, and sets the current
    // names that both status checks look up.
    InitView();
    if (boatAchievementView)
        boatAchievementView->SetCurrentBoat(ParseEnum<BoatSkinType>(selectedBoatSkin).value_or(BoatSkinType{}));
    if (sharkAchievementView)
        sharkAchievementView->SetCurrentShark(ParseEnum<SharkSkinType>(selectedSharkSkin).value_or(SharkSkinType{}));
    GetSharkItemUnlockStatus();
    GetBoatItemUnlockStatus();
    for (const Handle<SceneObject>& trail : ghostTrails)
        if (trail && !trail->IsActiveSelf())
            trail->SetActive(true);
}

void SkinView::OnDisable() {
    // Drops every listener on the button, not only this view's; OnEnable adds ShowColorMenu again.
    if (colorSwapMenuButton)
        colorSwapMenuButton->clicked.Clear();
}

void SkinView::OnEnd() {
    // The bindings to the store are made in OnEnable only once it has been found, so without it
    // there are none to undo.
    if (!purchasing)
        return;
    purchasing->PurchaseGranted.Remove(this, &SkinView::GetSharkItemUnlockStatus);
    purchasing->PurchaseGranted.Remove(this, &SkinView::GetBoatItemUnlockStatus);
    purchasing->PurchaseFailed.Remove(this, &SkinView::OnPurchaseFailed);
}

void SkinView::ShowColorMenu() {
    if (colorSwapManager && colorSwapManager->ui)
        colorSwapManager->ui->Show();
}

// --- Opening

void SkinView::InitView() {
    const bool onIphone = OnIphone();
    if (iphoneShark)
        iphoneShark->SetActive(onIphone);
    if (androidShark)
        androidShark->SetActive(!onIphone);
    // Resets each achievement view to its default skin first; SetSharkStatus and SetBoatStatus
    // below then move it to the selected one.
    if (sharkAchievementView)
        sharkAchievementView->Init();
    if (boatAchievementView)
        boatAchievementView->Init();

    selectedSharkSkin = ReadSelection<SharkSkinType>(selectedSharkKey, sharkSkins);
    selectedBoatSkin = ReadSelection<BoatSkinType>(selectedBoatKey, boatSkins);
    // At opening the item in view is the selected one; swiping changes only the current names.
    currentSharkSkin = selectedSharkSkin;
    currentBoatSkin = selectedBoatSkin;

    currSharkSKinGO = SharkItem(selectedSharkSkin);
    // The order matters: the kept colour is put on first, so the material read next already has
    // it. That material then serves as the one to restore when the shark leaves view and when a
    // preview is dropped.
    ShowSelectedShark();
    inViewMat = currSharkSKinGO ? MaterialOf(*currSharkSKinGO) : nullptr;
    oldSharkMat = currSharkMat = inViewMat;
    // Publishes ColorChanged for this material as owned, which comes back to OnColorChanged, so
    // currSharkSKinGO and inViewMat must be set by now.
    if (colorSwapManager)
        colorSwapManager->SetSkinColorOptions(inViewMat,
                                              ParseEnum<SharkSkinType>(selectedSharkSkin).value_or(SharkSkinType{}));
    if (sharkSelectedCircle)
        sharkSelectedCircle->color = selectedSprite;
    if (boatSelectedCircle)
        boatSelectedCircle->color = selectedSprite;

    closestSharkSkin = IndexOf(sharkSkins, selectedSharkSkin);
    closestBoatSkin = IndexOf(boatSkins, selectedBoatSkin);
    // The strip moves opposite to the item: with a distance of 300, item 2 rests at -600.
    StartSharkSnap(-static_cast<float>(closestSharkSkin * sharkSkinDistance));
    StartBoatSnap(-static_cast<float>(closestBoatSkin * boatSkinDistance));
    SetSharkStatus(selectedSharkSkin);
    SetBoatStatus(selectedBoatSkin);
}

// The selected shark wears the colour that the lobby keeps for it, so that a colour chosen earlier shows again.
void SkinView::ShowSelectedShark() {
    if (!currSharkSKinGO || !loadout || loadout->colorSwap.empty())
        return;
    const std::shared_ptr<Material> own = MaterialOf(*currSharkSKinGO);
    if (!own)
        return;
    // The colours go on a copy, so the item's own material is not altered.
    auto worn = std::make_shared<Material>(*own);
    // Copying starts at entry 0, unlike ColorSwapMaterial, which starts at 1, and ends with the
    // shorter list: 4 kept colours on a palette of 8 replace entries 0 to 3.
    std::copy_n(loadout->colorSwap.begin(), std::min(worn->palette.size(), loadout->colorSwap.size()),
                worn->palette.begin());
    SetMaterial(*currSharkSKinGO, worn);
}

// --- Item state

void SkinView::GetSharkItemUnlockStatus() {
    // Looks up the item by currentSharkSkin, so that name must be set before the call. A name with
    // no item leaves the widgets as they were.
    SceneObject* item = SharkItem(currentSharkSkin);
    if (!item)
        return;
    const bool owned = IsOwned(*item);
    const CatalogID id = ItemIdOf(*item);
    const bool earnable = !owned;

    if (sharkPurchaseButton)
        sharkPurchaseButton->Object().SetActive(false);
    if (purchasing && purchasing->controller) {
        // The price is that of priceProductId, the same for whichever shark is in view. If the
        // store does not know the product, the old text stays.
        if (const StoreProduct* product = purchasing->controller->FindProduct(priceProductId); product && sharkPriceTxt)
            sharkPriceTxt->text = product->localizedPrice;
        if (offlineWarningShark)
            offlineWarningShark->SetActive(false);
    } else if (offlineWarningShark) {
        // Without a store connection the warning appears only for a shark still to be obtained,
        // since an owned one does not need the store.
        offlineWarningShark->SetActive(earnable);
    }
    if (sharkOwnedSprite)
        sharkOwnedSprite->SetActive(owned);
    if (sharkAchievementView) {
        // The panel is switched on before its button is decided. After an owned shark the panel is
        // off, so ShowProgress has just hidden the button; CanWatchSharkAd brings it back if the
        // new shark's achievement counts ads.
        sharkAchievementView->Object().SetActive(earnable);
        sharkAchievementView->CanWatchSharkAd(earnable);
    }
    if (sharkPurchaseButton)
        sharkPurchaseButton->purchasableItemId = ProductId(id);
}

// Follows the same steps as the shark's check, with the boat's own widgets but the same
// priceProductId.
void SkinView::GetBoatItemUnlockStatus() {
    SceneObject* item = BoatItem(currentBoatSkin);
    if (!item)
        return;
    const bool owned = IsOwned(*item);
    const CatalogID id = ItemIdOf(*item);
    const bool earnable = !owned;

    if (boatPurchaseButton)
        boatPurchaseButton->Object().SetActive(false);
    if (purchasing && purchasing->controller) {
        if (const StoreProduct* product = purchasing->controller->FindProduct(priceProductId); product && boatPriceTxt)
            boatPriceTxt->text = product->localizedPrice;
        if (offlineWarningBoat)
            offlineWarningBoat->SetActive(false);
    } else if (offlineWarningBoat) {
        offlineWarningBoat->SetActive(earnable);
    }
    if (boatOwnedSprite)
        boatOwnedSprite->SetActive(owned);
    if (boatAchievementView) {
        boatAchievementView->Object().SetActive(earnable);
        boatAchievementView->CanWatchBoatAd(earnable);
    }
    if (boatPurchaseButton)
        boatPurchaseButton->purchasableItemId = ProductId(id);
}

void SkinView::SetSharkStatus(const std::string& name) {
    // A name that is no shark skin gives the default one for the texts and the achievement, while
    // currentSharkSkin keeps the name itself for finding the item.
    sharkSkinInView = ParseEnum<SharkSkinType>(name).value_or(SharkSkinType{});
    if (sharkAchievementView)
        sharkAchievementView->SetCurrentShark(sharkSkinInView);
    // Set before the status check, which finds its item by this name; the other way round it would
    // show the shark that has just left.
    currentSharkSkin = name;
    GetSharkItemUnlockStatus();
    if (sharkNameText) {
        // The key is built from the enumerator: Mordax gives "Txt_SharkNameMordax". DeviceMordax
        // has no key of its own here, but one for each kind of device.
        std::string term = "Txt_SharkName" + EnumName(sharkSkinInView);
        if (sharkSkinInView == SharkSkinType::DeviceMordax)
            term = OnIphone() ? "Txt_SharkNameMac" : "Txt_SharkNameDroid";
        sharkNameText->text = Services::GetTranslationByID(Services::LocalizationTab::Skins, term);
    }
    // Compares with the saved selection, so an item only swiped to is marked as not selected.
    if (sharkSelectedCircle)
        sharkSelectedCircle->color = name == selectedSharkSkin ? selectedSprite : notSelectedSprite;
}

void SkinView::SetBoatStatus(const std::string& name) {
    boatSkinInView = ParseEnum<BoatSkinType>(name).value_or(BoatSkinType{});
    if (boatAchievementView)
        boatAchievementView->SetCurrentBoat(boatSkinInView);
    // As for the shark, the name must be in place before the status check reads it.
    currentBoatSkin = name;
    GetBoatItemUnlockStatus();
    if (boatNameText)
        boatNameText->text =
            Services::GetTranslationByID(Services::LocalizationTab::Skins, "Txt_BoatName" + EnumName(boatSkinInView));
    if (boatSelectedCircle)
        boatSelectedCircle->color = name == selectedBoatSkin ? selectedSprite : notSelectedSprite;
}

// The arguments are ignored and both buttons are made usable again, whichever purchase failed.
void SkinView::OnPurchaseFailed(const std::string&, PurchaseFailureReason) {
    if (sharkPurchaseButton && sharkPurchaseButton->Face())
        sharkPurchaseButton->Face()->interactable = true;
    if (boatPurchaseButton && boatPurchaseButton->Face())
        boatPurchaseButton->Face()->interactable = true;
}

// --- Swiping

void SkinView::FollowPointer(WidgetRect& strip, const PointerData& pointer) {
    // Both points are converted while the strip stands still, so their difference is the pointer's
    // movement in the strip's own units. From 100 to 120 the strip moves 20 to the right; vertical
    // movement is dropped. If either point cannot be converted, the strip stays put.
    const auto now = strip.ScreenToLocal(pointer.position);
    const auto before = strip.ScreenToLocal(pointer.position - pointer.delta);
    if (!now || !before)
        return;
    Vec2 position = strip.AnchoredPosition();
    position.x += now->x - before->x;
    strip.SetAnchoredPosition(position);
}

int SkinView::Nearest(const std::vector<Handle<SceneObject>>& items, const WidgetRect& strip) {
    int nearest = 0;
    float best = INFINITY;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i])
            continue;
        // An item is centred when its x and the strip's x add up to zero: an item at 600 with the
        // strip at -580 is 20 away.
        const float distance = std::abs(items[i]->Get<WidgetRect>().AnchoredPosition().x + strip.AnchoredPosition().x);
        // On a tie the later item wins. Empty handles are skipped but keep their index, so the
        // result can be used on the same list; with no usable item it is 0.
        if (distance <= best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

int SkinView::SwipedTo(int closest, float startX, float endX, size_t count) {
    // Only the direction counts, so one swipe moves one item at most. A drag to the right goes
    // back and one to the left goes on, held at the ends: with 5 items, index 4 stays 4. The count
    // must not be zero, or the upper bound would be -1; the callers return first for an empty
    // list.
    const float dx = endX - startX;
    if (dx > 0)
        return std::max(closest - 1, 0);
    if (dx < 0)
        return std::min(closest + 1, static_cast<int>(count) - 1);
    return closest;
}

void SkinView::BringSharkIntoView(SceneObject& item) {
    // The shark leaving view gets back what it wore when it came in, so a colour tried on it does
    // not stay. This also holds when the item is the one already in view.
    if (currSharkSKinGO && inViewMat)
        SetMaterial(*currSharkSKinGO, inViewMat);
    // Set before SkinInView is published: the colour menu answers with ColorChanged, and
    // OnColorChanged dresses whichever shark this names.
    currSharkSKinGO = item;
    inViewMat = MaterialOf(item);
    LobbyEvents::Publish(
        SkinSelectEvents::SkinInView{item, ParseEnum<SharkSkinType>(item.name).value_or(SharkSkinType{})});
    SetSharkStatus(item.name);
}

void SkinView::OnSharkDrag(const PointerData& pointer) {
    // Taken only at the first event of a drag, and from where the press began, so the swipe is
    // measured over its whole length.
    if (!isDraggingShark)
        startPos = pointer.pressPosition;
    // A running snap watches this flag and ends when it sees it set, so it does not pull against
    // the pointer.
    isDraggingShark = true;
    if (!sharkSkinsContent || sharkSkins.empty())
        return;
    FollowPointer(*sharkSkinsContent, pointer);
    SceneObject* nearest = sharkSkins[static_cast<size_t>(Nearest(sharkSkins, *sharkSkinsContent))].Get();
    // Acts only when the nearest shark changes; otherwise each drag event would restore the
    // material and publish SkinInView again.
    if (nearest && nearest != currSharkSKinGO.Get())
        BringSharkIntoView(*nearest);
    sharkLerpRoutine.Stop();
}

void SkinView::OnEndSharkDrag(const PointerData& pointer) {
    // Cleared before the snap starts, as LerpToSkin ends at once while it is set.
    isDraggingShark = false;
    endPos = pointer.position;
    if (sharkSkins.empty())
        return;
    // Counts from the item where the strip last settled, not from the nearest one during the drag:
    // starting at 2 and dragging left past 4 settles on 3. That shark is then brought into view,
    // even if another was shown on the way.
    closestSharkSkin = SwipedTo(closestSharkSkin, startPos.x, endPos.x, sharkSkins.size());
    if (SceneObject* item = sharkSkins[static_cast<size_t>(closestSharkSkin)].Get())
        BringSharkIntoView(*item);
    StartSharkSnap(-static_cast<float>(closestSharkSkin * sharkSkinDistance));
}

void SkinView::OnBoatDrag(const PointerData& pointer) {
    if (!isDraggingBoat)
        startPos = pointer.pressPosition;
    isDraggingBoat = true;
    if (!boatSkinsContent || boatSkins.empty())
        return;
    FollowPointer(*boatSkinsContent, pointer);
    // Boats have no colours to restore or announce, so a change of boat needs only its name and
    // status.
    if (SceneObject* nearest = boatSkins[static_cast<size_t>(Nearest(boatSkins, *boatSkinsContent))].Get();
        nearest && nearest->name != currentBoatSkin)
        SetBoatStatus(nearest->name);
    boatLerpRoutine.Stop();
}

void SkinView::OnEndBoatDrag(const PointerData& pointer) {
    isDraggingBoat = false;
    endPos = pointer.position;
    if (boatSkins.empty())
        return;
    // One step from the last settled boat, as with the sharks.
    closestBoatSkin = SwipedTo(closestBoatSkin, startPos.x, endPos.x, boatSkins.size());
    if (SceneObject* item = boatSkins[static_cast<size_t>(closestBoatSkin)].Get())
        SetBoatStatus(item->name);
    StartBoatSnap(-static_cast<float>(closestBoatSkin * boatSkinDistance));
}

// The flag is a reference so that the routine sees a drag begin between frames; it must therefore
// refer to something that outlives the routine, such as the member passed here. The strip is
// checked again each frame, as it may go while the routine waits.
Routine SkinView::LerpToSkin(Handle<WidgetRect> strip, float position, const bool& isDragging) {
    for (float timer = 0; timer < snapSeconds; timer += Time::Delta()) {
        if (isDragging || !strip)
            co_return;
        Vec2 anchored = strip->AnchoredPosition();
        // Covers a share of what is left, so it slows as it nears: with a frame of 0.02 seconds
        // the share is 0.3, and from 0 towards -600 the strip goes to -180, then -306.
        anchored.x = Lerp(anchored.x, position, Time::Delta() * snapRate);
        strip->SetAnchoredPosition(anchored);
        co_await NextFrame();
    }
}

void SkinView::StartSharkSnap(float position) {
    // The earlier snap is stopped first, so that two routines never pull the strip towards
    // different places.
    sharkLerpRoutine.Stop();
    if (sharkSkinsContent)
        sharkLerpRoutine = Start(LerpToSkin(sharkSkinsContent, position, isDraggingShark));
}

void SkinView::StartBoatSnap(float position) {
    boatLerpRoutine.Stop();
    if (boatSkinsContent)
        boatLerpRoutine = Start(LerpToSkin(boatSkinsContent, position, isDraggingBoat));
}

// --- Colours and selection

void SkinView::OnColorChanged(const std::shared_ptr<Material>& mat, bool inInventory) {
    // The colour is shown whether it is owned or not; only an owned one goes on to become the
    // material that ResetToValidColorSkin restores and SaveSelectedSkins announces.
    if (currSharkSKinGO && mat)
        SetMaterial(*currSharkSKinGO, mat);
    if (!inInventory)
        return;
    oldSharkMat = mat;
    currSharkMat = mat;
    if (mat)
        Log::Message("SetMaterial: " + mat->name);
}

// Any shark, not only the default one: a colour that is not owned is a preview, never a free colour.
void SkinView::ResetToValidColorSkin() {
    // oldSharkMat is the last owned material announced for the shark in view, so an owned colour
    // stays on and a previewed one is replaced.
    if (oldSharkMat && currSharkSKinGO)
        SetMaterial(*currSharkSKinGO, oldSharkMat);
    DisableGhostTrails();
}

void SkinView::SaveSelectedSkins() {
    // Stays off until the next OnEnable, so one opening is confirmed once.
    if (selectButton)
        selectButton->interactable = false;
    // Any preview is taken off before the selection is announced, so the shark wears an owned
    // colour by then.
    ResetToValidColorSkin();

    // Shark and boat are saved independently: with an owned shark and a locked boat in view, the
    // shark is stored and the earlier boat selection remains.
    if (SceneObject* shark = SharkItem(currentSharkSkin); shark && IsOwned(*shark)) {
        Prefs::SetString(selectedSharkKey, currentSharkSkin);
        selectedSharkSkin = currentSharkSkin;
        if (sharkSelectedCircle)
            sharkSelectedCircle->color = selectedSprite;
        LobbyEvents::Publish(SkinSelectEvents::SelectedSharkSkin{*shark, currSharkMat});
    }
    if (SceneObject* boat = BoatItem(currentBoatSkin); boat && IsOwned(*boat)) {
        Prefs::SetString(selectedBoatKey, currentBoatSkin);
        selectedBoatSkin = currentBoatSkin;
        if (boatSelectedCircle)
            boatSelectedCircle->color = selectedSprite;
    }
    // Both notices go out even if neither item was owned and nothing was stored, so a listener
    // must not take them as proof of a change.
    SkinsSelected.Invoke();
    LobbyEvents::Publish(SkinSelectEvents::SkinsSelected{});
    Log::Message("SET LOBBY SKIN INVOKED!!!!!!!!!!!!!!!!");
    DisableGhostTrails();
}

void SkinView::DisableGhostTrails() {
    for (const Handle<SceneObject>& trail : ghostTrails)
        if (trail && trail->IsActiveSelf())
            trail->SetActive(false);
}

// --- Items

SceneObject* SkinView::SharkItem(std::string_view name) const {
    return ItemNamed(sharkSkins, name);
}

SceneObject* SkinView::BoatItem(std::string_view name) const {
    return ItemNamed(boatSkins, name);
}

void SkinView::SetMaterial(SceneObject& item, const std::shared_ptr<Material>& material) {
    // The renderer shares the material rather than getting its own copy, so a palette has to be
    // changed on a copy beforehand, as ShowSelectedShark does.
    if (auto* renderer = item.FindInChildren<MeshRenderer>())
        renderer->material = material;
}

std::shared_ptr<Material> SkinView::MaterialOf(SceneObject& item) {
    const auto* renderer = item.FindInChildren<MeshRenderer>();
    // Null means that no renderer was found or that it has no material; callers treat both alike.
    return renderer ? renderer->material : nullptr;
}
