#pragma once

#include <cstdint>

// Where a slider's animation starts and where it goes; a view divides Prog by Delta for the share of the way.
// The differences wrap as 32-bit integers do, before they become floats.
struct SliderValues {
    int32_t prevVal = 0;
    int32_t nextVal = 0;

    float Delta() const { return Difference(nextVal, prevVal); }
    float Prog(int32_t currVal) const { return Difference(currVal, prevVal); }

    static float Difference(int32_t a, int32_t b) {
        return static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)));
    }
};

// The same, for the account's progress.
struct DataValues : SliderValues {};
