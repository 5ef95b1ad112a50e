#pragma once

class Lighting;
class MoodChanger;
class SceneObject;
class Water;

// The two looks of a match level: a bright day for the boats, and a stormy red under Mordax. Puts the mood changer
// on the level's object, tagged so that the match finds it.
MoodChanger& AddMoodChanger(SceneObject& level, Water& water, Lighting& light);
