// The cars' shared effect (the share of a furniture use's time-point cost that the owned cars remove) and
// the twenty car flags, 1 for an owned car and for the car chosen at the dealer and not yet confirmed.
#pragma once

class CarCont {
  public:
    static constexpr int kCars = 20;
    static float all_car_effect;
    static int car_park_num0, car_park_num1, car_park_num2, car_park_num3, car_park_num4, car_park_num5,
        car_park_num6, car_park_num7, car_park_num8, car_park_num9, car_park_num10, car_park_num11,
        car_park_num12, car_park_num13, car_park_num14, car_park_num15, car_park_num16, car_park_num17,
        car_park_num18, car_park_num19;
    // The twenty flags by car number.
    static int* CarFlag(int car);
};
