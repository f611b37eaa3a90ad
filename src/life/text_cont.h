// The typed two-page story of a special study activity, and its typed one-line result.
#pragma once

class TextCont {
  public:
    static int TextPage;  // the page shown: 0 before the first, then 1 and 2
};

class TextCont_result {
  public:
    static int Result_N;  // index of the result line shown
};
