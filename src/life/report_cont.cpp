#include "life/report_cont.h"

ReportCont* ReportCont::Instance = nullptr;
int ReportCont::Grade_N = 0, ReportCont::Janghak_money_ = 0, ReportCont::EveryPoint = 0;
int ReportCont::Score1_1 = 0, ReportCont::Score1_2 = 0, ReportCont::Score2_1 = 0, ReportCont::Score2_2 = 0,
    ReportCont::Score3_1 = 0, ReportCont::Score3_2 = 0, ReportCont::Score4_1 = 0, ReportCont::Score4_2 = 0;
