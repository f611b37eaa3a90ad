// TimeBuffStatics, the flags of the free boosts that a rewarded ad starts and the timer hub counts down
// (TimeBuff carries them under its own name, TimeBuff::FreeBuff_Alba), kept here so that the hub reads them
// without the buff window.
#pragma once

struct TimeBuffStatics {
    static inline int FreeBuff_Alba = 0;  // 1 while the free job-pay boost runs; follows key "_freebuff_alba"
    static inline int FreeBuff_Speed =
        0;  // 1 while the free speed boost runs; follows key "_freebuff_buffer"
};
