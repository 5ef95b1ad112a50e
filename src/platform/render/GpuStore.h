#pragma once

#include "platform/render/Gl.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <unordered_map>

// The driver's copies of textures and meshes, made when they are first drawn and dropped soon after their
// originals have gone.
class GpuStore {
public:
    struct GpuMesh {
        GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
        GLsizei indexCount = 0;
    };

    GpuStore();
    ~GpuStore();
    GpuStore(const GpuStore&) = delete;
    GpuStore& operator=(const GpuStore&) = delete;

    // Plain white for none. Brings the copy up to date with the rows that changed.
    GLuint TextureOf(const Texture* texture);
    const GpuMesh& MeshOf(const Mesh& mesh);
    // Deletes the copies of what is gone.
    void Sweep();

private:
    struct TextureEntry {
        LifeId id;
        GLuint name = 0;
    };
    struct MeshEntry {
        LifeId id;
        GpuMesh gpu;
    };

    std::unordered_map<uint64_t, TextureEntry> textures; // By serial.
    std::unordered_map<uint64_t, MeshEntry> meshes;
    GLuint white = 0;
};
