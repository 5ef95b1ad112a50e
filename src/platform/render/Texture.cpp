/*
 * Holds pixels in one array, row after row from the bottom, and tracks which rows have changed.
 * Painting goes through EditRow, which records the row it hands out, while loading fills the array
 * directly and marks every row itself. PNG files run the other way, so saving and loading both
 * flip.
 */
#include "platform/render/Texture.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma clang diagnostic pop

#include <fmt/format.h>
#include <fmt/std.h>

#include <stdexcept>

// Sizes below 1 become 1. The body needs `this->` because the parameters hide the members and
// still hold the unclamped sizes.
Texture::Texture(int width, int height, Pixel fill) : width(std::max(width, 1)), height(std::max(height, 1)) {
    pixels.assign(static_cast<size_t>(this->width) * this->height, fill);
}

std::shared_ptr<Texture> Texture::Painted(int width, int height, const std::function<Color(Vec2)>& paint) {
    auto texture = std::make_shared<Texture>(width, height);
    for (int y = 0; y < texture->height; ++y) {
        std::span<Pixel> row = texture->EditRow(y);
        // Samples at texel centres: a width of 4 gives 0.125, 0.375, 0.625 and 0.875.
        for (int x = 0; x < texture->width; ++x)
            row[static_cast<size_t>(x)] = paint({(static_cast<float>(x) + 0.5f) / static_cast<float>(texture->width),
                                                 (static_cast<float>(y) + 0.5f) / static_cast<float>(texture->height)});
    }
    return texture;
}

std::span<Pixel> Texture::EditRow(int y) {
    if (y < 0 || y >= height)
        throw std::out_of_range(fmt::format("row {} of a texture {} high", y, height));
    // The range is half open, and empty when its start reaches its end. It grows to span all
    // edits: rows 2 and 10 give 2 to 11, with the untouched rows between included.
    if (firstChangedRow >= endOfChangedRows) {
        firstChangedRow = y;
        endOfChangedRows = y + 1;
    } else {
        firstChangedRow = std::min(firstChangedRow, y);
        endOfChangedRows = std::max(endOfChangedRows, y + 1);
    }
    return std::span(pixels).subspan(static_cast<size_t>(y) * width, static_cast<size_t>(width));
}

void Texture::SavePng(const std::filesystem::path& file) const {
    // PNG runs from the top row down.
    const int stride = width * static_cast<int>(sizeof(Pixel));
    const auto* bottom = reinterpret_cast<const unsigned char*>(pixels.data());
    // Starts at the last row and steps back by a negative stride: with 4 by 3 pixels of 4 bytes,
    // at bytes 32, 16 and 0.
    const unsigned char* top = bottom + static_cast<ptrdiff_t>(stride) * (height - 1);
    if (!stbi_write_png(file.c_str(), width, height, 4, top, -stride))
        throw std::runtime_error(fmt::format("could not write the picture {}", file));
}

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    stbi_set_flip_vertically_on_load_thread(1);
    // The final 4 asks for four channels whatever the file holds, which the copy below relies on;
    // `channels` gets the file's own count.
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(file.c_str(), &width, &height, &channels, 4),
                                                         stbi_image_free);
    if (!data)
        throw std::runtime_error(fmt::format("could not read the picture {}: {}", file, stbi_failure_reason()));
    auto texture = std::make_shared<Texture>(width, height);
    std::memcpy(texture->pixels.data(), data.get(), texture->pixels.size() * sizeof(Pixel));
    // The copy bypassed EditRow, so all rows are marked as changed here.
    texture->firstChangedRow = 0;
    texture->endOfChangedRows = height;
    return texture;
}
