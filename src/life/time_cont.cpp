#include "life/time_cont.h"

int TimeCont::_month = 0, TimeCont::_Grade = 0, TimeCont::OneSemes = 0, TimeCont::Rebirth = 0,
    TimeCont::Day = 0, TimeCont::repeatAmount = 0, TimeCont::ExtensionOfGraduationDay = 0,
    TimeCont::VACAOK = 0, TimeCont::Vacation_int = 0;
int TimeCont::_heart = 0, TimeCont::Heart_N_Q = 0, TimeCont::Minutes = 0, TimeCont::Seconds = 0,
    TimeCont::L_Minutes = 0, TimeCont::L_Seconds = 0, TimeCont::Stop = 0, TimeCont::GPGS_Playhour = 0;
