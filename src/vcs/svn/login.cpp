#include "vcs/svn/login.h"

namespace pelko::svn {

void hand_over_login(ClientRun& run, const Credential& login) {
  run.add_options({"--username", login.user});
  if (login.password.empty()) return;
  run.add_options({"--password-from-stdin", "--no-auth-cache"});
  run.launch.input = login.password + "\n";
}

}  // namespace pelko::svn
