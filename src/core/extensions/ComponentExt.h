#pragma once

#include "platform/base/Describe.h"
#include "platform/scene/SceneObject.h"

namespace Qeld::ComponentExt {

// A new T on the destination with the public fields that T describes (its bases' count only if it names them), copied
// from `toCopy` before it wakes. The first argument only names the call's owner and is not read.
template <class T>
    requires DescribedRecord<T>
T& CopyComponent(const Component& source, SceneObject& destination, const T& toCopy) {
    using namespace boost::describe;
    return destination.AddWith<T>([&](T& copy) {
        boost::mp11::mp_for_each<describe_members<T, mod_public>>(
            [&](auto field) { copy.*field.pointer = toCopy.*field.pointer; });
    });
}

} // namespace Qeld::ComponentExt

namespace ComponentExt = Qeld::ComponentExt;
