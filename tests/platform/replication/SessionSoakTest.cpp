/*
 * Runs the seven-guest soak over a link with 30% loss, delay and duplicates.
 */
#include "Soak.h"

using namespace ReplicationTests;

TEST_F(Soak, SevenGuestsOnALossyLinkEndWithTheHostsStateAndEveryEventOnceInOrder) {
    network.conditions = {.loss = 0.3, .delay = 0.25, .jitter = 0.08, .duplication = 0.2};
    ASSERT_NO_FATAL_FAILURE(PlaySevenGuests());
}
