#pragma once

#include "platform/render/Lighting.h"
#include "platform/render/RenderTest.h"
#include "platform/render/Water.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

// The models drawn by the real renderer on the real sea. Set MORDAX_MODEL_SHOTS to a folder to keep the pictures,
// and look at them after any change to a model.
class ModelPhotos : public RenderTest {
protected:
    static MeshRenderer& AddModel(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 position,
                                  float yaw, float scale) {
        SceneObject& object = SceneObject::Create("model");
        object.SetPosition(position);
        object.SetRotation(Quat::Euler(0, yaw, 0));
        object.SetLocalScale(Vec3::one * scale);
        return object.Add<MeshRenderer>(std::move(mesh), std::move(material));
    }

    static void AddSea() {
        SceneObject& sea = SceneObject::Create("sea");
        sea.Add<Water>();
        sea.Add<Lighting>();
    }

    // The folder that keeps the pictures, if one was asked for.
    static std::optional<std::filesystem::path> ShotsFolder() {
        if (const char* folder = std::getenv("MORDAX_MODEL_SHOTS"))
            return std::filesystem::path(folder);
        return std::nullopt;
    }

    std::shared_ptr<Texture> Shoot(const std::string& name) {
        auto picture = renderer->Capture();
        if (const auto folder = ShotsFolder())
            picture->SavePng(*folder / (name + ".png"));
        return picture;
    }

    static Color At(const Texture& picture, Vec3 world) {
        const Vec3 screen = Camera::Main()->WorldToScreen(world);
        return picture.At(RoundToInt(screen.x), RoundToInt(screen.y)).ToColor();
    }
};
