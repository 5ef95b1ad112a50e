#pragma once

class HostRoomView;
class JoinRoomView;
class SceneObject;

// The two windows of a private room, closed until the lobby opens one. Each answers Back with its close button.
HostRoomView& AddHostRoomWindow(SceneObject& parent);
JoinRoomView& AddJoinRoomWindow(SceneObject& parent);
