#pragma once

#include "flow/lobby/LobbyEvents.h"
#include "meta/progress/ColorSwaps.h"
#include "platform/events/Handler.h"
#include "platform/scene/Component.h"

#include <map>
#include <memory>
#include <vector>

class ImageWidget;
class Toggle;
class ToggleGroup;
struct Material;

// One toggle of the colour menu: the slot that it stands for, its coloured dot and its lock.
class ColorSwapOption : public Component {
public:
    ColorSwapSlotId id = ColorSwapSlotId::Default;
    Handle<ImageWidget> pip; // Takes the slot's pipColor.
    Handle<SceneObject> lockImg;

    void ShowLock();
    void HideLock();
};

// The toggles of the colour menu, one for each slot that any skin may have.
class ColorSwapMenuView : public Component {
public:
    Handle<ToggleGroup> radioButtonGroup;
    std::vector<Handle<Toggle>> toggles; // Each carries a ColorSwapOption.

    // Gives every toggle the handler once, however often the menu opens.
    void SetUp(const Handler<bool>& onTogglePressed);
    void Show();
    // Leaves the toggles' handlers in place, so that the menu works when it is shown again.
    void Hide();
};

// The colour menu of the shark in view on the skins screen. Choosing a colour previews it on the shark; the skins
// screen keeps it only when the player owns it.
class ColorSwapMenuManager : public Component {
public:
    Handle<ColorSwapMenuView> ui;
    ColorSwapConfig colSwapConfig; // Left empty, the progress store's is used.

    SharkSkinType CurrentShark() const { return currShark; }

    void OnStart() override;
    void OnEnable() override;

    // For the shark that has come into view, wearing `currMat`: announces that material as the owned one and shows
    // the skin's colours, locked unless owned, with the toggle of the colour it wears switched on.
    void SetSkinColorOptions(const std::shared_ptr<Material>& currMat, SharkSkinType sharkType);
    void OnToggleChanged(bool toggleWasOn);

    // The skin's material in the slot's colours; the same material for the same skin and slot.
    std::shared_ptr<Material> MaterialOf(ColorSwapSlotId slot);

private:
    void OnSkinInView(const SkinSelectEvents::SkinInView& inView);
    bool Owns(ColorSwapSlotId slot) const;
    const ColorSwapConfig& Config() const;

    const std::map<ColorSwapSlotId, ColorSwapInfo>* currColSelection = nullptr;
    SharkSkinType currShark = SharkSkinType::Mordax;
    std::shared_ptr<Material> currBase; // What the shark in view wore as it came into view.
    std::map<std::pair<SharkSkinType, ColorSwapSlotId>, std::shared_ptr<Material>> madeMaterials;
    bool showingOptions = false; // Switching the worn colour's toggle on is no choice of the player's.
};

// The palette entries that a colour's list replaces, from the first after the one that most vertices name.
std::shared_ptr<Material> ColorSwapMaterial(const Material& base, const ColorSwapInfo& info);
// Whether `material` wears the slot's colours.
bool WearsColors(const Material& material, const ColorSwapInfo& info);
