/*
 * Waits out the delay as a routine, then calls the list.
 */
#include "core/behaviours/OnEnabled.h"

Routine OnEnabled::WaitToEnable() {
    co_await Seconds(enableDelayTime);
    Enable.Invoke();
}
