/*
 * Reads the tips from their data file and demands a minimum number of them.
 */
#include "ui/loading/LoadingMessages.h"

#include "platform/data/DataFile.h"

LoadingMessages LoadingMessages::Load() {
    return LoadDataFile<LoadingMessages>("loading_messages.json");
}

void LoadingMessages::Check(const JsonPlace& place) const {
    // LoadingScreenMessages shows tip 9 at launch, so a shorter list would not reach it.
    place.Require(messages.size() >= minimumTips, "messages", "at least 9 tips");
}
