/*
 * Ties listening to being enabled, remembering the joined session so that leaving ignores later
 * changes to `session`.
 */
#include "platform/replication/GlobalListener.h"

#include "platform/replication/Session.h"

void GlobalListener::OnEnable() {
    joined = session ? session : &Session::Main();
    joined->Join(*this);
}

void GlobalListener::OnDisable() {
    if (Session* left = joined.Get())
        left->Leave(*this);
    joined = nullptr;
}
