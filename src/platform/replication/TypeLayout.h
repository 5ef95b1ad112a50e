#pragma once

#include "platform/replication/PropertySettings.h"
#include "platform/replication/PropertyValue.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class NetObject;
class PropertyBase;

// One property of a type, with nested groups and array elements flattened in order. Its index is its position here.
struct PropertyDescription {
    PropertySettings settings;
    // The callback path of the property itself ("SharkData.SharkLevel", "PlayerScores[].PlayerScore"), and those of the
    // groups around it, innermost first ("SharkData", "PlayerScores[]").
    std::string path;
    std::vector<std::string> groupPaths;
    // The element of each array around it, outermost first.
    std::vector<int> arrayIndices;
    bool isResult = false; // The result half of a command.
    // Finds the accessor in an instance of the type that the layout describes.
    std::function<PropertyBase&(NetObject&)> member;
};

// Everything that the library knows of a type's properties, made once per process from the type's Describe.
struct TypeLayout {
    std::vector<PropertyDescription> properties;
    // States: whether the creation sends the copy's position and rotation.
    bool sendsCreationPlacement = false;
    // Points each nested group at the instance that holds it.
    std::vector<std::function<void(NetObject&)>> groupRoots;
    // Events: who may raise the global form and the entity form.
    Raiser globalRaiser = Raiser::Anyone;
    Raiser entityRaiser = Raiser::Anyone;

    int Count() const { return static_cast<int>(properties.size()); }
    // Bits needed to write the property count: 82 needs 7, 15 needs 4, 1 needs 1.
    int IndexWidth() const;
    bool HasTransform() const;
};

// What a state may send in one go: the rest waits for the next packet. A property that is larger than the budget
// alone travels on its own.
inline constexpr int maxStateBitsPerPacket = 512;
inline constexpr int maxStatePropertiesPerPacket = 16;
inline constexpr int statePropertyCountWidth = 5;

// Builds the layout of T from its accessors, in the order they are added. Groups and fixed arrays of groups describe
// their own members:
//
//     struct SharkInfo : NetGroup {
//         Property<bool> IsSharkAvailable;
//         Property<int32_t> SharkLevel;
//         static void Describe(Layout<SharkInfo>& layout) {
//             layout.Add(&SharkInfo::IsSharkAvailable, "IsSharkAvailable");
//             layout.Add(&SharkInfo::SharkLevel, "SharkLevel");
//         }
//     };
//
//     struct GameState : NetState {
//         Property<float> GameTime;
//         std::array<PlayerInfo, 8> PlayerScores;
//         SharkInfo SharkData;
//         static void Describe(Layout<GameState>& layout) {
//             layout.Add(&GameState::GameTime, "GameTime");
//             layout.Array(&GameState::PlayerScores, "PlayerScores"); // Paths "PlayerScores[]" and "PlayerScores[].X".
//             layout.Group(&GameState::SharkData, "SharkData");
//             layout.SendsCreationPlacement();
//         }
//     };
template <class T>
class Layout {
public:
    Layout(TypeLayout& target, std::function<T&(NetObject&)> self, std::string prefix, std::vector<int> indices,
           std::vector<std::string> groups, bool isResult)
        : target(target),
          self(std::move(self)),
          prefix(std::move(prefix)),
          indices(std::move(indices)),
          groups(std::move(groups)),
          isResult(isResult) {}

    template <class Accessor>
    PropertySettings& Add(Accessor T::* member, std::string name) {
        PropertyDescription& added = target.properties.emplace_back();
        added.settings.name = name;
        added.settings.kind = Accessor::kind;
        added.settings.writer = Accessor::defaultWriter;
        added.path = prefix.empty() ? name : prefix + "." + name;
        added.groupPaths = groups;
        added.arrayIndices = indices;
        added.isResult = isResult;
        added.member = [self = self, member](NetObject& root) -> PropertyBase& { return self(root).*member; };
        return added.settings;
    }

    template <class G>
    void Group(G T::* member, const std::string& name) {
        Nest<G>([self = self, member](NetObject& root) -> G& { return self(root).*member; }, name, indices, isResult);
    }

    template <class G, size_t count>
    void Array(std::array<G, count> T::* member, const std::string& name) {
        for (size_t element = 0; element < count; ++element) {
            auto elementIndices = indices;
            elementIndices.push_back(static_cast<int>(element));
            Nest<G>([self = self, member, element](NetObject& root) -> G& { return (self(root).*member)[element]; },
                    name + "[]", elementIndices, isResult);
        }
    }

    // Commands: the two halves, in this order.
    template <class Part>
    void Input(Part T::* member, const std::string& name) {
        Nest<Part>([self = self, member](NetObject& root) -> Part& { return self(root).*member; }, name, indices,
                   false);
    }
    template <class Part>
    void Result(Part T::* member, const std::string& name) {
        Nest<Part>([self = self, member](NetObject& root) -> Part& { return self(root).*member; }, name, indices, true);
    }

    void SendsCreationPlacement() { target.sendsCreationPlacement = true; }
    void RaisedBy(Raiser global, Raiser entity = Raiser::Anyone) {
        target.globalRaiser = global;
        target.entityRaiser = entity;
    }

private:
    template <class G>
    void Nest(std::function<G&(NetObject&)> inner, const std::string& name, std::vector<int> innerIndices,
              bool result) {
        const std::string path = prefix.empty() ? name : prefix + "." + name;
        auto innerGroups = groups;
        innerGroups.insert(innerGroups.begin(), path);
        target.groupRoots.push_back([inner](NetObject& root) { inner(root).root = &root; });
        Layout<G> nested(target, std::move(inner), path, std::move(innerIndices), std::move(innerGroups), result);
        G::Describe(nested);
    }

    TypeLayout& target;
    std::function<T&(NetObject&)> self;
    std::string prefix;
    std::vector<int> indices;
    std::vector<std::string> groups;
    bool isResult;
};
