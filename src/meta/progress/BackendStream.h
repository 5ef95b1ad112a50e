#pragma once

#include "core/entities/Observable.h"

#include <memory>
#include <optional>
#include <string>

namespace Qeld {

// What became of one request to the backend.
template <class T>
struct BackendOutcome {
    std::optional<T> value; // Absent when the request failed.
    std::string error;      // The backend's report of the failure; empty when it gave none.

    bool Succeeded() const { return value.has_value(); }
};

// The outcomes of one kind of request, for whoever asked to hear them. Until someone has, nothing is kept.
template <class T>
class BackendStream {
public:
    Observable<BackendOutcome<T>> Observe() {
        if (!subject)
            subject = std::make_shared<Event<const BackendOutcome<T>&>>();
        return Observable<BackendOutcome<T>>::Of(subject);
    }

    void Signal(T value) const {
        if (subject)
            subject->Invoke({.value = std::move(value)});
    }
    void Fail(std::string error) const {
        if (subject)
            subject->Invoke({.error = std::move(error)});
    }

private:
    std::shared_ptr<Event<const BackendOutcome<T>&>> subject;
};

} // namespace Qeld
