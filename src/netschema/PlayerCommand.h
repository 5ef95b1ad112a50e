#pragma once

#include "platform/replication/NetFactory.h"
#include "platform/replication/Session.h"

class PlayerCommand;

// The steering of one tick, written by the controlling device. Height never travels: the owner reads y as 0.
class PlayerCommandInput : public NetGroup {
public:
    static constexpr NetTypeId typeId = 23;
    static constexpr std::string_view typeKey = "9ab8dc4556eed7429577b451f02a4dca";
    static constexpr std::string_view typeName = "PlayerCommandInput";
    static constexpr NetKind kind = NetKind::CommandPart;

    Property<Vec3> MoveDirection;
    Property<float> SpeedPercentage; // Never written.

    // The command that this input belongs to, to queue on the avatar's entity.
    PlayerCommand& Command() const;

    static void Describe(Layout<PlayerCommandInput>& layout);
};

// Where the tick left the avatar, written by whichever peer runs the command; the owner's corrects the controller.
class PlayerCommandResult : public NetGroup {
public:
    static constexpr NetTypeId typeId = 24;
    static constexpr std::string_view typeKey = "9d678195b22fa94ebf6aed8f3718ed10";
    static constexpr std::string_view typeName = "PlayerCommandResult";
    static constexpr NetKind kind = NetKind::CommandPart;

    Property<Vec3> Position;
    Property<Quat> Rotation; // Yaw alone.

    static void Describe(Layout<PlayerCommandResult>& layout);
};

using IPlayerCommandInput = PlayerCommandInput;
using IPlayerCommandResult = PlayerCommandResult;

// The one command of the schema. Its properties are numbered across both parts: 0 and 1 are the input's, 2 and 3
// the result's. The owner's result is taken by the controller at once, whatever the distance, with no smoothing.
class PlayerCommand final : public NetCommand {
public:
    static constexpr NetTypeId typeId = 1;
    static constexpr std::string_view typeKey = "4bf0461123e6d2468605398cab3698e6";
    static constexpr std::string_view typeName = "PlayerCommand";
    static constexpr NetKind kind = NetKind::Command;

    PlayerCommandInput Input;
    PlayerCommandResult Result;

    // A new command of this session, its input to fill before the command is queued:
    //
    //     PlayerCommandInput& input = PlayerCommand::Create(session);
    //     input.MoveDirection = steering;
    //     Entity().QueueInput(input.Command());
    static PlayerCommandInput& Create(Session& session = Session::Main());

    static void Describe(Layout<PlayerCommand>& layout);
};

inline PlayerCommand& PlayerCommandInput::Command() const {
    return static_cast<PlayerCommand&>(Root());
}
