/*
 * Draws a DrawList with the flat shader program. The constructor fixes the vertex layout once;
 * Draw then uploads the whole list, and walks through its batches, setting clip, blend and texture
 * before drawing a range of indices. Batches with a model go to a callback instead, after which
 * Use restores the painter's own state. Triangles and draw calls are added to the shared
 * statistics.
 */
#include "platform/render/ListPainter.h"

#include <glm/gtc/type_ptr.hpp>

ListPainter::ListPainter(const FlatProgram& program, GpuStore& store, FrameStats& stats)
    : program(program), store(store), stats(stats) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Bound while the vertex array is, which therefore remembers it for the uploads and draws
    // below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Gl::BufferOffset(offsetof(DrawVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Gl::BufferOffset(offsetof(DrawVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Gl::BufferOffset(offsetof(DrawVertex, color)));
    glBindVertexArray(0);
}

ListPainter::~ListPainter() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

// Sets up what the batches have in common. Without fog the density is 0 and white merely fills the
// uniform.
void ListPainter::Use(const glm::mat4& viewProjection, Vec3 eye, const LightSettings* fog) {
    glUseProgram(program.program);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    Gl::Uniform(program.eye, eye);
    glUniform1f(program.fogDensity, fog ? fog->fogDensity : 0);
    Gl::Uniform(program.fogColor, fog ? fog->fogColor : Color::white);
    glBindVertexArray(vertexArray);
}

void ListPainter::Draw(const DrawList& list, const glm::mat4& viewProjection, Vec3 eye, const LightSettings* fog,
                       Vec2 clipScale, const ModelPainter& paintModel) {
    if (list.Batches().empty())
        return;
    // Must come before the index upload, which reaches its buffer through the bound vertex array.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(DrawVertex)),
                 list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size() * sizeof(uint32_t)),
                 list.Indices().data(), GL_STREAM_DRAW);
    Use(viewProjection, eye, fog);
    for (const DrawList::Batch& batch : list.Batches()) {
        if (const auto& clip = batch.style.clip) {
            glEnable(GL_SCISSOR_TEST);
            // The scale takes the clip from the list's pixels to those of the target: at 0.5, a
            // width of 10 becomes 5. A negative size would be refused and leave the previous box
            // in force, so it becomes 0, which draws nothing.
            glScissor(FloorToInt(clip->min.x * clipScale.x), FloorToInt(clip->min.y * clipScale.y),
                      std::max(0, CeilToInt(clip->Width() * clipScale.x)),
                      std::max(0, CeilToInt(clip->Height() * clipScale.y)));
        } else {
            // The batch before may have left its clip on.
            glDisable(GL_SCISSOR_TEST);
        }
        if (batch.model.root) {
            if (paintModel) {
                paintModel(batch.model);
                // The callback may switch program and vertex array. Blend and texture need no
                // restoring, since they are set for each batch of triangles.
                Use(viewProjection, eye, fog);
            }
            continue;
        }
        Gl::SetBlend(batch.style.blend);
        // Chosen before TextureOf, which may bind and upload a texture itself and would otherwise
        // disturb another unit.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, store.TextureOf(batch.style.texture));
        // The offset is in bytes: a batch that starts at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       Gl::BufferOffset(static_cast<size_t>(batch.firstIndex) * sizeof(uint32_t)));
        stats.triangles += static_cast<int>(batch.indexCount / 3);
        stats.drawCalls += 1;
    }
    // A clip left on would also cut later drawing and clearing.
    glDisable(GL_SCISSOR_TEST);
}
