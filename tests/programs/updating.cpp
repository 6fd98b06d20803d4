// pelko-updating KIND URL SHA256 FILE: a program that updates itself as a build of that kind would. It prints
// the answer or the error, after "exit " when it was asked to end.

#include <iostream>

#include "base/command_error.h"
#include "self_update/install.h"

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  try {
    std::cout << pelko::install_update_job(argv[1], {argv[2], argv[3], argv[4]},
                                           [] { std::cout << "exit "; });
  } catch (const pelko::CommandError& error) {
    std::cout << error.what();
  }
}
