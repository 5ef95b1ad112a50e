/*
 * Describes the steering command and its two parts to the layout, and makes new commands through a
 * session.
 */
#include "netschema/PlayerCommand.h"

void PlayerCommandInput::Describe(Layout<PlayerCommandInput>& layout) {
    layout.Add(&PlayerCommandInput::MoveDirection, "MoveDirection").Position(Axes::x | Axes::z);
    layout.Add(&PlayerCommandInput::SpeedPercentage, "SpeedPercentage");
}

void PlayerCommandResult::Describe(Layout<PlayerCommandResult>& layout) {
    // The smoothing would blend corrections under 20 units over smoothing frames; the command has none, so both snap.
    layout.Add(&PlayerCommandResult::Position, "Position").Position(Axes::x | Axes::z).CorrectionSmoothing(20);
    layout.Add(&PlayerCommandResult::Rotation, "Rotation").EulerRotation(Axes::y).CorrectionSmoothing(0);
}

// Returns a reference into the command that the session made; Command() leads from it back to the
// whole.
PlayerCommandInput& PlayerCommand::Create(Session& session) {
    return session.CreateCommand<PlayerCommand>().Input;
}

void PlayerCommand::Describe(Layout<PlayerCommand>& layout) {
    // Input comes first, so MoveDirection is property 0 and the result's Position is 2.
    layout.Input(&PlayerCommand::Input, "Input");
    layout.Result(&PlayerCommand::Result, "Result");
}
