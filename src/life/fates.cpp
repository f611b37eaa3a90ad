// The one Fates of the program, filled in by endings/ at start-up.
#include "life/fates.h"

namespace life {

Fates& GetFates() {
    static Fates fates;
    return fates;
}

}  // namespace life
