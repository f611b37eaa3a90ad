// The cars' shared effect: the share of a furniture use's time-point cost that the owned cars remove.
#pragma once

class CarCont {
  public:
    static float all_car_effect;
};
