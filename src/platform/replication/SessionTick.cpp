/*
 * Advances the simulation by one tick and keeps stored properties, scene objects and animators in
 * step. Owned entities run queued guest commands and their behaviours, then have their scene
 * transforms read into the store; copies controlled elsewhere are moved between received samples
 * instead. Animators are driven after that, and change callbacks wait for a second pass over the
 * entities. Correct belongs to the controlling guest's side: it applies a host result to a
 * predicted command and replays the commands still pending. The commands queue and lastResult of
 * an entity are shared by RunOwnerCommands and Correct.
 */
#include "platform/replication/SessionImpl.h"

#include "platform/animation/Animator.h"
#include "platform/replication/EntityBehaviour.h"
#include "platform/scene/Time.h"

void Session::Tick() {
    if (!IsRunning())
        return;
    ++tickCount;
    // A negative shownTick means that there is nothing to show yet, and MoveCopy then leaves the
    // objects alone.
    if (impl->shownTick >= 0) {
        // Copies are shown a little behind the newest sample, closing on that mark gently rather than jumping.
        impl->shownTick += 1;
        // The error is measured after the normal advance of one tick. If the mark is 10 ahead,
        // shownTick gains 1 more and 9 remain; if it is 40 ahead, the whole gap is closed at once.
        const double error = (impl->newestTick - interpolationDelay) - impl->shownTick;
        impl->shownTick += std::abs(error) > 30 ? error : error * 0.1;
    }
    for (NetEntity* entity : Entities()) {
        if (!entity->isAttached)
            continue;
        // An inactive object skips commands and simulation, but its transforms and animator are
        // still handled below.
        if (entity->Object().IsActive()) {
            if (entity->isOwner) {
                if (entity->isControlledByGuest)
                    impl->RunOwnerCommands(*entity);
                impl->TellBehaviours(*entity, [](EntityBehaviour& behaviour) { behaviour.SimulateOwner(); });
            }
            if (entity->hasControl)
                impl->TellBehaviours(*entity, [](EntityBehaviour& behaviour) { behaviour.SimulateController(); });
        }
        // An entity that is controlled here but not owned takes neither branch: its behaviours
        // place it, and received samples must not pull it back.
        if (entity->isOwner)
            impl->ReadBoundTransforms(*entity);
        else if (!entity->hasControl)
            impl->MoveCopy(*entity);
        impl->DriveAnimator(*entity);
    }
    // Once everything of the tick is stored.
    for (NetEntity* entity : Entities())
        if (entity->state) {
            // There is no attachment check in this pass, so an entity that has state but is not
            // attached gets its callbacks as well.
            const std::vector<int> changed = entity->state->Properties().TakeChanged();
            if (!changed.empty())
                entity->State().RunCallbacks(changed);
        }
}

void Session::Impl::RunOwnerCommands(NetEntity& entity) {
    // No faster than time passes: one command a tick, with a little saved up to catch up after a late packet.
    entity.commandCredit = std::min(entity.commandCredit + 1, maxCommandCredit);
    bool hasRun = false;
    // Each run costs one credit. Starting from 0 with two commands queued, one runs now and the
    // other next tick; after idle ticks the saved credit lets several run together, up to the cap.
    while (entity.commandCredit >= 1 && !entity.commands.empty()) {
        // Ownership moves to next before the pop, so the command reference stays valid during
        // execution and after the move into lastResult.
        std::unique_ptr<NetObject> next = std::move(entity.commands.front());
        entity.commands.pop_front();
        auto& command = static_cast<NetCommand&>(*next);
        entity.commandCredit -= 1;
        entity.lastRun = command.sequence;
        TellBehaviours(entity, [&](EntityBehaviour& behaviour) { behaviour.ExecuteCommand(command, false); });
        hasRun = true;
        entity.lastResult = std::move(next);
        entity.hasNewResult = true;
    }
    // With no command this tick, behaviours are given the last one that ran. Before the first
    // command there is nothing to offer, so they are not called.
    if (!hasRun && entity.lastResult)
        TellBehaviours(entity, [&](EntityBehaviour& behaviour) {
            behaviour.MissingCommand(static_cast<NetCommand&>(*entity.lastResult));
        });
}

void Session::Impl::ReadBoundTransforms(NetEntity& entity) {
    PropertyStore& store = entity.State().Properties();
    for (const PropertyDescription& property : store.Layout().properties)
        if (property.settings.kind == PropertyKind::Transform) {
            const auto& transform = static_cast<const TransformProperty&>(property.member(entity.State()));
            // A transform property with no bound object keeps its stored value.
            if (const SceneObject* bound = transform.Bound())
                store.Store(transform.Index(), TransformValue{bound->LocalPosition(), bound->LocalRotation()});
        }
}

void Session::Impl::MoveCopy(NetEntity& entity) {
    if (!entity.track || entity.track->samples.empty() || shownTick < 0)
        return;
    const auto& samples = entity.track->samples;
    PropertyStore& store = entity.State().Properties();
    const PropertyDescription* property = nullptr;
    for (const PropertyDescription& candidate : store.Layout().properties)
        if (candidate.settings.kind == PropertyKind::Transform)
            property = &candidate;
    if (!property)
        return;
    const auto& transform = static_cast<const TransformProperty&>(property->member(entity.State()));
    SceneObject* bound = transform.Bound();
    if (!bound)
        return;
    // The samples either side of the tick shown; before the first, the first; after the last, the last.
    TransformValue shown = samples.back().value;
    if (shownTick <= samples.front().tick) {
        shown = samples.front().value;
    } else {
        // Finds the first sample at or after shownTick, which relies on the samples being in tick
        // order.
        for (size_t at = 1; at < samples.size(); ++at) {
            const auto& before = samples[at - 1];
            const auto& after = samples[at];
            if (shownTick > after.tick)
                continue;
            // Never zero here: shownTick is past before.tick, through the check above or the
            // previous turn of the loop, and not past after.tick.
            const double ticks = after.tick - before.tick;
            // With samples at ticks 10 and 14 and shownTick at 11, t is 0.25. A snap magnitude of
            // 2 then allows a distance of 8 across the four ticks before the copy jumps.
            const float t = static_cast<float>((shownTick - before.tick) / ticks);
            // The snap distance holds for each tick between the two, so that a lost sample does not make a jump.
            const bool snaps = Distance(before.value.position, after.value.position) >
                               property->settings.snapMagnitude * static_cast<float>(ticks);
            shown = snaps ? after.value
                          : TransformValue{Lerp(before.value.position, after.value.position, t),
                                           Slerp(before.value.rotation, after.value.rotation, t)};
            break;
        }
    }
    bound->SetLocalPosition(shown.position);
    bound->SetLocalRotation(shown.rotation);
}

void Session::Impl::DriveAnimator(NetEntity& entity) {
    PropertyStore& store = entity.State().Properties();
    Animator* animator = nullptr;
    bool hasLooked = false;
    for (int index = 0; index < store.Layout().Count(); ++index) {
        const PropertySettings& settings = store.Layout().properties[static_cast<size_t>(index)].settings;
        if (settings.animator == AnimatorDirection::None || settings.kind == PropertyKind::Trigger)
            continue;
        // The search is put off until a property needs the animator, and a hit is kept on the
        // entity. A miss is not remembered, so a later tick searches again.
        if (!hasLooked) {
            if (!entity.drivenAnimator)
                if (Animator* found = entity.Object().FindInChildren<Animator>(Inactive::Include))
                    entity.drivenAnimator = *found;
            animator = entity.drivenAnimator.Get();
            hasLooked = true;
        }
        if (!animator)
            return;
        const bool isWriter = entity.isOwner || entity.hasControl;
        // Where the entity is owned or controlled, the animator is the source and its value is
        // stored. On other copies the same property falls through and drives the animator.
        if (settings.animator == AnimatorDirection::FromAnimator && isWriter) {
            if (settings.kind == PropertyKind::Float)
                store.Store(index, animator->Float(settings.name));
            else if (settings.kind == PropertyKind::Bool)
                store.Store(index, animator->Bool(settings.name));
            // Skips the code below, which would write the value straight back to the animator.
            continue;
        }
        const PropertyValue& value = store.Value(index);
        if (const auto* number = std::get_if<float>(&value)) {
            if (settings.animatorDamping > 0)
                animator->SetFloat(settings.name, *number, settings.animatorDamping, Time::Delta());
            else
                animator->SetFloat(settings.name, *number);
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            animator->SetBool(settings.name, *flag);
        } else if (const auto* whole = std::get_if<int32_t>(&value)) {
            // Whole numbers are passed on as float parameters.
            animator->SetFloat(settings.name, static_cast<float>(*whole));
        }
    }
}

void Session::Impl::Correct(NetEntity& entity, uint32_t sequence, const std::vector<PropertyValue>& result) {
    // Drop what the host has confirmed; the confirmed one takes the host's result, and the rest run again after it.
    std::unique_ptr<NetObject> confirmed;
    // With 5, 6 and 7 queued and a sequence of 6, command 5 goes back to its factory, 6 becomes
    // the confirmed one and 7 stays to be replayed.
    while (!entity.commands.empty() && static_cast<NetCommand&>(*entity.commands.front()).sequence <= sequence) {
        if (static_cast<NetCommand&>(*entity.commands.front()).sequence == sequence)
            confirmed = std::move(entity.commands.front());
        else
            entity.commands.front()->Factory().Return(std::move(entity.commands.front()));
        entity.commands.pop_front();
    }
    // The command may no longer be queued. A new one from the same factory as lastResult then
    // carries the result; without a lastResult the type is unknown and the result is dropped.
    if (!confirmed) {
        if (!entity.lastResult)
            return;
        confirmed = entity.lastResult->Factory().Create();
    }
    auto& command = static_cast<NetCommand&>(*confirmed);
    command.sequence = sequence;
    command.isFirstExecution = false;
    PropertyStore& store = command.Properties();
    // Results are matched by position among the result properties alone. If those are at index 1
    // and 3, they take result[0] and result[1]; when the list is short, the remaining ones keep
    // their values.
    size_t next = 0;
    for (int index = 0; index < store.Layout().Count(); ++index)
        if (store.Layout().properties[static_cast<size_t>(index)].isResult && next < result.size())
            store.Store(index, result[next++]);
    // The confirmed command must run first, with the flag set, because the pending ones build on
    // the state it restores.
    TellBehaviours(entity, [&](EntityBehaviour& behaviour) { behaviour.ExecuteCommand(command, true); });
    for (const auto& pending : entity.commands) {
        auto& again = static_cast<NetCommand&>(*pending);
        again.isFirstExecution = false;
        TellBehaviours(entity, [&](EntityBehaviour& behaviour) { behaviour.ExecuteCommand(again, false); });
    }
    if (entity.lastResult)
        entity.lastResult->Factory().Return(std::move(entity.lastResult));
    entity.lastResult = std::move(confirmed);
}
