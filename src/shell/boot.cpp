#include "shell/boot.h"

#include "platform/app.h"

namespace shell {

void Boot(pf::App& app) { app.Boot(kFirstScene); }

}  // namespace shell
