#include "life/text_cont.h"

int TextCont::TextPage = 0;
int TextCont_result::Result_N = 0;
