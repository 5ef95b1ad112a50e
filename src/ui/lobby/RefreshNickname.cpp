/*
 * Looks the field up again at each enabling, and leaves its text alone when no nickname is stored.
 */
#include "ui/lobby/RefreshNickname.h"

#include "core/settings/Prefs.h"
#include "platform/widgets/TextField.h"

void RefreshNickname::OnEnable() {
    if (!Prefs::HasKey("Nickname"))
        return;
    nameField = Object().Find<TextField>();
    if (nameField)
        nameField->SetText(Prefs::GetString("Nickname"));
}
