// The shared checkout of every shop; here only the worn hairstyle's cut of activity costs.
#pragma once

class s3_7 {
  public:
    static float minushairpoint_W;  // a fraction; key "minushairpoint_W"
};
