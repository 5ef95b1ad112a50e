/*
 * Steers a navigation agent by setting its destination, and switches its control of the object's
 * position and rotation on and off.
 */
#include "core/extensions/Motion.h"

#include "platform/navigation/NavigationAgent.h"

namespace Qeld::Motion {

Vec3 Position(const NavigationAgent& agent) {
    return agent.Object().Position();
}

// Relative to where the agent stands now: from (1, 0, 2), a direction with the value (0, 0, 3)
// leads to (1, 0, 5).
void Move(NavigationAgent& agent, Direction direction) {
    agent.SetDestination(Position(agent) + direction.Value());
}

void Move(NavigationAgent& agent, Point point) {
    agent.SetDestination(point);
}

// Off the mesh, only the drive flags change and isStopped keeps its value.
void EnableAgent(NavigationAgent& agent) {
    if (agent.IsOnMesh())
        agent.isStopped = false;
    agent.drivesPosition = agent.drivesRotation = true;
}

void DisableAgent(NavigationAgent& agent) {
    agent.drivesPosition = agent.drivesRotation = false;
    if (agent.IsOnMesh())
        agent.isStopped = true;
}

} // namespace Qeld::Motion
