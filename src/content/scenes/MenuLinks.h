#pragma once

#include "flow/lobby/LobbyLinks.h"

class Match;

// The lobby's neighbours in "Menu": the session manager under "Services", always reached through the locator since
// the lobby replaces it, and the match launcher of the scene. The launcher's scene values are set by then.
LobbyLinks MenuLinks(Match& match);
