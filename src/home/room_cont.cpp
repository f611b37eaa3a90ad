#include "home/room_cont.h"

int RoomCont::Room_N = 1;
