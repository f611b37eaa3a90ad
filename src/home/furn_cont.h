// The furniture of the room: the level of the bed, kitchen and bath lines.
#pragma once

class FurnCont {
  public:
    // The global furniture level of each line, 3 (house - 1) + tier, 0..50; keys "Bed_N", "Kitchen_N",
    // "Toilet_N".
    static int Bed_N;
    static int Kitchen_N;
    static int Toilet_N;
};
