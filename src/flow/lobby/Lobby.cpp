#include "flow/lobby/Lobby.h"

#include "flow/lobby/LobbyEvents.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"

void Lobby::OnWake() {
    LobbyEvents::Init();
}

void Lobby::OnLateFrame() {
    // While a text field is being edited, Back only ends the edit.
    const Input& input = Engine::Get<Input>();
    if (input.BackWentDown() && !input.IsTypingThisStep() && !EscapeButtonPressed->IsEmpty())
        EscapeButtonPressed->Invoke();
}
