/*
 * Makes the driver's copies of textures and meshes on first use and hands out their names. Entries
 * are found by the serial of the original and also keep its LifeId, which Sweep asks whether the
 * original is still alive. Textures are brought up to date through their range of changed rows,
 * while a mesh is uploaded just once. The constructor, the destructor and the methods all call
 * OpenGL, so the context must exist before the store and outlast it.
 */
#include "platform/render/GpuStore.h"

#include <cstddef>

namespace {

// Works on the texture that is bound at the moment. `pixels` is the whole picture in both cases:
// with a width of 256, an update from row 10 starts at pixel 2560. A new texture ignores the row
// range and gets its storage here.
void Upload(const Texture& texture, std::span<const Pixel> pixels, int firstRow, int rowCount, bool isNew) {
    if (isNew)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.Width(), rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data() + static_cast<ptrdiff_t>(firstRow) * texture.Width());
    // The smaller levels are derived from the full picture, so even a change of one row makes them
    // anew.
    if (texture.hasMipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace

GpuStore::GpuStore() {
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    const Pixel pixel;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    // The default filter expects mipmaps. Without them the texture would count as incomplete and
    // not show its white pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuStore::~GpuStore() {
    for (auto& [serial, entry] : textures)
        glDeleteTextures(1, &entry.name);
    for (auto& [serial, entry] : meshes) {
        glDeleteVertexArrays(1, &entry.gpu.vertexArray);
        glDeleteBuffers(1, &entry.gpu.vertexBuffer);
        glDeleteBuffers(1, &entry.gpu.indexBuffer);
    }
    glDeleteTextures(1, &white);
}

GLuint GpuStore::TextureOf(const Texture* texture) {
    if (!texture)
        return white;
    // Inserts an empty entry if there is none, so one lookup serves both the first use and later
    // ones.
    auto [found, isNew] = textures.try_emplace(texture->Id().serial);
    TextureEntry& entry = found->second;
    if (isNew) {
        entry.id = texture->Id();
        glGenTextures(1, &entry.name);
        glBindTexture(GL_TEXTURE_2D, entry.name);
        // Wrapping and filters are set only on first use; changing `repeats` later does not reach
        // an existing copy.
        const GLint wrap = texture->repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        texture->hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        Upload(*texture, texture->pixels, 0, texture->height, true);
        // The first upload took the whole picture, so changes marked before it are done with.
        texture->firstChangedRow = texture->endOfChangedRows = 0;
    } else if (texture->firstChangedRow < texture->endOfChangedRows) {
        glBindTexture(GL_TEXTURE_2D, entry.name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        Upload(*texture, texture->pixels, texture->firstChangedRow,
               texture->endOfChangedRows - texture->firstChangedRow, false);
        texture->firstChangedRow = texture->endOfChangedRows = 0;
    }
    return entry.name;
}

// Later changes to the vertices or indices do not reach the copy. The returned reference survives
// further insertions, as an unordered_map does not move its elements, but ends when Sweep removes
// the entry.
const GpuStore::GpuMesh& GpuStore::MeshOf(const Mesh& mesh) {
    auto [found, isNew] = meshes.try_emplace(mesh.Id().serial);
    MeshEntry& entry = found->second;
    if (!isNew)
        return entry.gpu;
    entry.id = mesh.Id();
    GpuMesh& gpu = entry.gpu;
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it has to be bound already; drawing then needs
    // only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Gl::BufferOffset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride, Gl::BufferOffset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_HALF_FLOAT, GL_FALSE, stride, Gl::BufferOffset(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Gl::BufferOffset(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(4);
    glVertexAttribIPointer(4, 1, GL_UNSIGNED_BYTE, stride, Gl::BufferOffset(offsetof(MeshVertex, paletteEntry)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 2, GL_UNSIGNED_BYTE, GL_TRUE, stride, Gl::BufferOffset(offsetof(MeshVertex, glow)));
    // Unbound so that a later index buffer binding does not end up in this mesh's vertex array.
    glBindVertexArray(0);
    // Must be read before the release below, which empties the indices.
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    if (mesh.isReleasedOnUpload) {
        // Every mesh is made as a changeable one and only handed here as read-only.
        auto& released = const_cast<Mesh&>(mesh);
        // Stored before the swaps, while the mesh still has its triangles to count.
        released.releasedTriangles = released.TriangleCount();
        // Swapped out, since assigning {} empties a vector but keeps its memory.
        std::vector<MeshVertex>().swap(released.vertices);
        std::vector<uint32_t>().swap(released.indices);
    }
    return gpu;
}

// The driver's objects are deleted before their entry goes, since the entry holds the only record
// of their names.
void GpuStore::Sweep() {
    std::erase_if(textures, [](auto& item) {
        if (item.second.id.IsAlive())
            return false;
        glDeleteTextures(1, &item.second.name);
        return true;
    });
    std::erase_if(meshes, [](auto& item) {
        if (item.second.id.IsAlive())
            return false;
        glDeleteVertexArrays(1, &item.second.gpu.vertexArray);
        glDeleteBuffers(1, &item.second.gpu.vertexBuffer);
        glDeleteBuffers(1, &item.second.gpu.indexBuffer);
        return true;
    });
}
