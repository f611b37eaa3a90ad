/*
 * Defines the storage behind the car statics and maps a car number to its flag, so that callers
 * can loop over cars although each flag is a separate variable.
 */
#include "shops/car_cont.h"

float CarCont::all_car_effect = 0;
int CarCont::car_park_num0 = 0, CarCont::car_park_num1 = 0, CarCont::car_park_num2 = 0,
    CarCont::car_park_num3 = 0, CarCont::car_park_num4 = 0, CarCont::car_park_num5 = 0,
    CarCont::car_park_num6 = 0, CarCont::car_park_num7 = 0, CarCont::car_park_num8 = 0,
    CarCont::car_park_num9 = 0, CarCont::car_park_num10 = 0, CarCont::car_park_num11 = 0,
    CarCont::car_park_num12 = 0, CarCont::car_park_num13 = 0, CarCont::car_park_num14 = 0,
    CarCont::car_park_num15 = 0, CarCont::car_park_num16 = 0, CarCont::car_park_num17 = 0,
    CarCont::car_park_num18 = 0, CarCont::car_park_num19 = 0;

int* CarCont::CarFlag(int car) {
    // The position in this table is the car number, so the order must hold. The entries point at
    // the live statics, and a write through the result changes the flag itself.
    static int* const kFlags[kCars] = {&car_park_num0,  &car_park_num1,  &car_park_num2,  &car_park_num3,
                                       &car_park_num4,  &car_park_num5,  &car_park_num6,  &car_park_num7,
                                       &car_park_num8,  &car_park_num9,  &car_park_num10, &car_park_num11,
                                       &car_park_num12, &car_park_num13, &car_park_num14, &car_park_num15,
                                       &car_park_num16, &car_park_num17, &car_park_num18, &car_park_num19};
    // Car 19 gives the last flag; -1 or 20 gives null.
    return car >= 0 && car < kCars ? kFlags[car] : nullptr;
}
