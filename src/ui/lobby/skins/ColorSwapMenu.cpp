/*
 * Offers the colours of the shark in view and announces the one chosen. A SkinInView message
 * brings the shark's material, from which the manager sets up the toggles; a toggle switched on by
 * the player publishes ColorChanged with a material made for that slot and whether it is owned.
 * The current shark, its base material and its colour list are shared between these steps, so they
 * are set before any toggle is handled.
 */
#include "ui/lobby/skins/ColorSwapMenu.h"

#include "flow/services/Service.h"
#include "meta/progress/Progress.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Toggle.h"

#include <algorithm>

std::shared_ptr<Material> ColorSwapMaterial(const Material& base, const ColorSwapInfo& info) {
    // Works on a copy, so the skin's own material keeps its colours.
    auto made = std::make_shared<Material>(base);
    made->name = base.name + "_" + info.name;
    // The list is shifted by one and stops at the shorter end: with a palette of 4 and a list of
    // 5, entries 1 to 3 are replaced, entry 0 stays and the last two colours are unused. Writing i
    // + 1 < size also holds for an empty palette, where size - 1 would wrap round.
    for (size_t i = 0; i < info.mat.size() && i + 1 < made->palette.size(); ++i)
        made->palette[i + 1] = info.mat[i];
    return made;
}

bool WearsColors(const Material& material, const ColorSwapInfo& info) {
    // Compares the same entries that ColorSwapMaterial writes, so the two loops must change
    // together. If there is nothing to compare, the answer is true.
    for (size_t i = 0; i < info.mat.size() && i + 1 < material.palette.size(); ++i)
        if (material.palette[i + 1] != info.mat[i])
            return false;
    return true;
}

// --- ColorSwapOption

void ColorSwapOption::ShowLock() {
    if (lockImg)
        lockImg->SetActive(true);
}

void ColorSwapOption::HideLock() {
    if (lockImg)
        lockImg->SetActive(false);
}

// --- ColorSwapMenuView

void ColorSwapMenuView::SetUp(const Handler<bool>& onTogglePressed) {
    for (const Handle<Toggle>& toggle : toggles) {
        toggle->changed.Remove(onTogglePressed);
        toggle->changed.Add(onTogglePressed);
    }
}

void ColorSwapMenuView::Show() {
    Object().SetActive(true);
}

void ColorSwapMenuView::Hide() {
    Object().SetActive(false);
}

// --- ColorSwapMenuManager

void ColorSwapMenuManager::OnStart() {
    LobbyEvents::Receive<SkinSelectEvents::SkinInView>().Subscribe(this, &ColorSwapMenuManager::OnSkinInView);
}

void ColorSwapMenuManager::OnEnable() {
    if (ui)
        ui->SetUp(Handler<bool>(this, &ColorSwapMenuManager::OnToggleChanged));
}

void ColorSwapMenuManager::OnSkinInView(const SkinSelectEvents::SkinInView& inView) {
    // A missing skin or renderer gives a null material, which still goes on, so the options follow
    // the new shark type.
    const MeshRenderer* renderer =
        inView.currSkin ? inView.currSkin->FindInChildren<MeshRenderer>(Inactive::Include) : nullptr;
    SetSkinColorOptions(renderer ? renderer->material : nullptr, inView.type);
}

void ColorSwapMenuManager::SetSkinColorOptions(const std::shared_ptr<Material>& currMat, SharkSkinType sharkType) {
    currShark = sharkType;
    currBase = currMat;
    // Sent before the menu is checked, so listeners learn the shark's starting material even when
    // there is no menu or the skin has no colours.
    LobbyEvents::Publish(ColorSwapEvents::ColorChanged{currMat, true});
    if (!ui || !ui->radioButtonGroup)
        return;

    const ColorSwapConfig& config = Config();
    const auto found = config.colorSwaps.find(sharkType);
    SceneObject& group = ui->radioButtonGroup->Object();
    group.SetActive(found != config.colorSwaps.end());
    if (found == config.colorSwaps.end()) {
        // With no list, OnToggleChanged and MaterialOf both stop early instead of using the
        // previous shark's colours.
        currColSelection = nullptr;
        return;
    }
    // Points into the config, so that entry must stay in place while this shark is in view.
    currColSelection = &found->second.colorSwap;

    // SetOn can raise the toggle's change, which would otherwise come back through OnToggleChanged
    // and be published as a choice.
    showingOptions = true;
    for (const Handle<Toggle>& toggle : ui->toggles) {
        auto& option = toggle->Object().Get<ColorSwapOption>();
        const auto slot = currColSelection->find(option.id);
        toggle->Object().SetActive(slot != currColSelection->end());
        if (slot == currColSelection->end()) {
            toggle->SetOn(false);
            continue;
        }
        if (option.pip)
            option.pip->color = slot->second.pipColor;
        if (Owns(option.id))
            option.HideLock();
        else
            option.ShowLock();
        toggle->SetOn(currMat && WearsColors(*currMat, slot->second));
    }
    showingOptions = false;
}

void ColorSwapMenuManager::OnToggleChanged(bool toggleWasOn) {
    // Moving from one colour to another switches one toggle off and another on; only the second is
    // acted on.
    if (!toggleWasOn || showingOptions || !currColSelection || !ui || !ui->radioButtonGroup)
        return;
    const Toggle* chosen = ui->radioButtonGroup->Chosen();
    if (!chosen)
        return;
    const ColorSwapSlotId slot = chosen->Object().Get<ColorSwapOption>().id;
    if (!currColSelection->contains(slot))
        return;
    LobbyEvents::Publish(ColorSwapEvents::ColorChanged{MaterialOf(slot), Owns(slot)});
}

std::shared_ptr<Material> ColorSwapMenuManager::MaterialOf(ColorSwapSlotId slot) {
    if (!currColSelection || !currBase)
        return nullptr;
    const auto info = currColSelection->find(slot);
    if (info == currColSelection->end())
        return nullptr;
    // Indexing adds an empty entry the first time, which is then filled through the reference.
    // Later requests return that material, even if currBase has changed since.
    std::shared_ptr<Material>& made = madeMaterials[{currShark, slot}];
    if (!made)
        made = ColorSwapMaterial(*currBase, info->second);
    return made;
}

const ColorSwapConfig& ColorSwapMenuManager::Config() const {
    const Progress* progress = Service::GetProgress();
    // Returned by reference, because currColSelection keeps a pointer into the result.
    return colSwapConfig.colorSwaps.empty() && progress ? progress->colSwapConfig : colSwapConfig;
}

bool ColorSwapMenuManager::Owns(ColorSwapSlotId slot) const {
    const Progress* progress = Service::GetProgress();
    // Without a progress store nothing is owned, so each colour shows as locked. The answer is for
    // currShark, which must be set first.
    return progress && progress->colorSwapInventory.Owns(currShark, slot);
}
