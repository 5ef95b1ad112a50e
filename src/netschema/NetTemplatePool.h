#pragma once

#include "platform/replication/TemplatePool.h"

// The game's entity-template pool, which pools nothing: the library's own operations already load each template
// from NetTemplates by id, copy it afresh with its network entity enabled and destroy each copy that it releases,
// and that is all the game asks of it. Matchmaking installs one on each session.
class NetTemplatePool final : public TemplatePool {};
