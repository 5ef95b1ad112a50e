#include "netschema/NetEvents.h"

namespace {

// The library knows no "nobody", so a form that a type lacks is left to the host alone: the host never raises it,
// and a guest that sends one anyway is refused where it arrives.
constexpr Raiser noGlobalForm = Raiser::Host;
constexpr Raiser noEntityForm = Raiser::Owner;

} // namespace

void GameEndEvent::Describe(Layout<GameEndEvent>& layout) {
    layout.Add(&GameEndEvent::WinnerName, "WinnerName");
    layout.RaisedBy(Raiser::Host, Raiser::Owner);
}

void CreatePickUpEvent::Describe(Layout<CreatePickUpEvent>& layout) {
    layout.Add(&CreatePickUpEvent::PickUpId, "PickUpId");
    layout.Add(&CreatePickUpEvent::Position, "Position");
    layout.Add(&CreatePickUpEvent::InstanceId, "InstanceId");
    layout.Add(&CreatePickUpEvent::Rotation, "Rotation").EulerRotation(Axes::y);
    layout.RaisedBy(Raiser::Host, noEntityForm);
}

void ServerPickedUpEvent::Describe(Layout<ServerPickedUpEvent>& layout) {
    layout.Add(&ServerPickedUpEvent::InstanceId, "InstanceId");
    layout.RaisedBy(Raiser::Host, noEntityForm);
}

void ServerSharkSelection::Describe(Layout<ServerSharkSelection>& layout) {
    layout.Add(&ServerSharkSelection::EntityToTransform, "EntityToTransform");
    layout.Add(&ServerSharkSelection::Size, "Size");
    layout.RaisedBy(Raiser::Host, noEntityForm);
}

void ServerGrowSharkEvent::Describe(Layout<ServerGrowSharkEvent>& layout) {
    layout.Add(&ServerGrowSharkEvent::EntityToGrow, "EntityToGrow");
    layout.Add(&ServerGrowSharkEvent::Size, "Size");
    layout.RaisedBy(Raiser::Host, noEntityForm);
}

void ServerDisablePlayer::Describe(Layout<ServerDisablePlayer>& layout) {
    layout.Add(&ServerDisablePlayer::EntityToDisable, "EntityToDisable");
    layout.Add(&ServerDisablePlayer::Eaten, "Eaten");
    layout.Add(&ServerDisablePlayer::FinalSeconds, "FinalSeconds");
    layout.Add(&ServerDisablePlayer::SharkOnly, "SharkOnly");
    layout.RaisedBy(Raiser::Host, noEntityForm);
}

void GiveExperienceEvent::Describe(Layout<GiveExperienceEvent>& layout) {
    layout.Add(&GiveExperienceEvent::Experience, "Experience");
    layout.RaisedBy(noGlobalForm, Raiser::Owner);
}

void SendNicknameEvent::Describe(Layout<SendNicknameEvent>& layout) {
    layout.Add(&SendNicknameEvent::PlayerNickname, "PlayerNickname");
    layout.Add(&SendNicknameEvent::PlayerName, "PlayerName");
    // The avatar's behaviour takes a name only from its controller; refusing it here would drop a guest whose name was
    // still on its way when its control changed.
    layout.RaisedBy(Raiser::Anyone, Raiser::Anyone);
}

void SpawnPickupOnCollision::Describe(Layout<SpawnPickupOnCollision>& layout) {
    layout.Add(&SpawnPickupOnCollision::Locations, "Locations");
    layout.Add(&SpawnPickupOnCollision::DestroyedPlayer, "DestroyedPlayer");
    layout.Add(&SpawnPickupOnCollision::InstanceId, "InstanceId");
    layout.Add(&SpawnPickupOnCollision::PlayerName, "PlayerName");
    layout.RaisedBy(Raiser::Host, noEntityForm);
}

void UpdateActionPoints::Describe(Layout<UpdateActionPoints>& layout) {
    layout.Add(&UpdateActionPoints::Owner, "Owner");
    layout.Add(&UpdateActionPoints::BoatActionPoints, "BoatActionPoints");
    layout.Add(&UpdateActionPoints::SharkActionPoints, "SharkActionPoints");
    // The host scores, so only the host fills the bars.
    layout.RaisedBy(noGlobalForm, Raiser::Owner);
}

void BoostMordaxEvent::Describe(Layout<BoostMordaxEvent>& layout) {
    layout.RaisedBy(noGlobalForm, Raiser::Controller);
}

void HeavyShotEvent::Describe(Layout<HeavyShotEvent>& layout) {
    layout.Add(&HeavyShotEvent::Shooter, "Shooter");
    layout.RaisedBy(noGlobalForm, Raiser::Controller);
}

void Matchmaking_ClientIsLoaded::Describe(Layout<Matchmaking_ClientIsLoaded>& layout) {
    layout.RaisedBy(Raiser::Client, noEntityForm);
}

void Matchmaking_ServerBeganMatch::Describe(Layout<Matchmaking_ServerBeganMatch>& layout) {
    layout.RaisedBy(Raiser::Host, noEntityForm);
}

void Matchmaking_ServerLaunchedGame::Describe(Layout<Matchmaking_ServerLaunchedGame>& layout) {
    layout.RaisedBy(Raiser::Host, Raiser::Anyone);
}
