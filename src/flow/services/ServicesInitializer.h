#pragma once

#include "platform/base/Resettable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <vector>

// Goes first in every scene. The first to wake in a process builds the services under one persistent "Services"
// object and fills the Service locator; every one of them then removes its own object.
class ServicesInitializer : public Component {
public:
    // Built in this order. An empty entry is skipped; after the build each entry is the copy that was made.
    std::vector<Template> standaloneServices;
    // Kept for the phone builds' lists. Nothing reads them.
    std::vector<Template> iosServices;
    std::vector<Template> androidServices;

    Handle<SceneObject> servicesGO;

    // Whether this process has built its services.
    static inline Resettable<bool> didInit{false};

    void OnWake() override;

    // Allows another build, and removes this initialiser's object.
    void Destroy();

private:
    void BuildServices();
    void AddService(Template& service);
    void InjectServices();

    std::vector<Handle<SceneObject>> built; // The copies, in list order.
};
