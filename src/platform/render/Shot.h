#pragma once

#include "platform/render/DrawList.h"

#include <array>
#include <vector>

class Lighting;
class MeshRenderer;
class Water;

// What one picture shows: the visuals that answered, sorted by kind. Made anew for every frame.
struct Shot {
    std::vector<MeshRenderer*> meshes;
    std::array<std::vector<DrawSource*>, 4> sources; // By DrawStage, in the order of drawing.
    Lighting* lighting = nullptr;
    Water* water = nullptr;

    void Add(MeshRenderer& mesh) { meshes.push_back(&mesh); }
    void Add(DrawSource& source) { sources[static_cast<size_t>(source.Stage())].push_back(&source); }
    void Add(Lighting& light);
    void Add(Water& sea);

    // Every running visual. The world leaves out what lies on or below an overlay source.
    static Shot OfRunning();
    // The visuals of a tree that need not be running, such as a prototype's. Inactive parts are left out.
    static Shot OfTree(SceneObject& root);

    // Sorts each stage by order, then by creation.
    void SortSources();
};
