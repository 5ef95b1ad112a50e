#pragma once

#include "platform/base/TempFolder.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

#include <cstdlib>

// A windowless renderer at 540x960. Skips, saying why, where this machine can make no OpenGL ES 3 context.
class RenderTest : public EngineTest {
public:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            renderer = &Engine::Get<Renderer>();
        } catch (const std::exception& error) {
            GTEST_SKIP() << "No OpenGL ES 3 here: " << error.what();
        }
    }

    // The match's camera: high above and behind, looking down at the sea.
    static Camera& AddCamera() { return AddCameraAt({0, 100, -60}, 57, 80); }

    static Camera& AddCameraAt(Vec3 position, float pitch, float fieldOfView) {
        SceneObject& object = SceneObject::Create("camera");
        object.tag = Camera::mainTag;
        object.SetPosition(position);
        object.SetRotation(Quat::Euler(pitch, 0, 0));
        Camera& camera = object.Add<Camera>();
        camera.fieldOfView = fieldOfView;
        return camera;
    }

    // A box with a face of its own on each side, so that it shades flat.
    static std::shared_ptr<Mesh> Box(Vec3 size, Color color = Color::white) {
        auto mesh = std::make_shared<Mesh>();
        const Vec3 half = size / 2;
        const std::array<Vec3, 6> normals{Vec3::right, -Vec3::right,  Vec3::up,
                                          -Vec3::up,   Vec3::forward, -Vec3::forward};
        for (const Vec3 normal : normals) {
            // Two axes across the face, so that its corners run clockwise seen from outside.
            const Vec3 u = std::abs(normal.y) > 0.5f ? Vec3::right : Vec3::up;
            const Vec3 v = Cross(u, normal);
            const auto first = static_cast<uint32_t>(mesh->vertices.size());
            for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
                const Vec3 at = normal + u * corner.x + v * corner.y;
                mesh->vertices.push_back({.position = at * half, .normal = normal, .color = color});
            }
            for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
                mesh->indices.push_back(first + corner);
        }
        mesh->FitBounds();
        return mesh;
    }

    static SceneObject& AddBox(Vec3 position, Vec3 size, Color color, std::shared_ptr<Material> material = {}) {
        SceneObject& object = SceneObject::Create("box");
        object.SetPosition(position);
        object.Add<MeshRenderer>(Box(size, color), std::move(material));
        return object;
    }

protected:
    static Screen& ScreenOf() { return Engine::Get<Screen>(); }

    Renderer* renderer = nullptr;
};
