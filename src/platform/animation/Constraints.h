#pragma once

#include "platform/scene/Roster.h"
#include "platform/scene/SceneObject.h"

// Keeps its object at another's position without being its child. It acts late in each step, after everything has
// moved, and stays where it is while the source is missing.
class PositionConstraint : public Component {
public:
    Handle<SceneObject> source;
    Vec3 offset; // In world space.

    explicit PositionConstraint(Handle<SceneObject> source = {}, Vec3 offset = {}) : source(source), offset(offset) {}

    void OnEnable() override { Constraints::Join(*this); }

private:
    using Constraints = Roster<PositionConstraint, Phase::Presentation>;
    friend Constraints;

    void Advance();
    virtual void Follow(const SceneObject& leader);
};

// Takes the source's rotation too, and turns the offset with it.
class ParentConstraint final : public PositionConstraint {
public:
    using PositionConstraint::PositionConstraint;

private:
    void Follow(const SceneObject& leader) override;
};
