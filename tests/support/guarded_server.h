#pragma once

#include <memory>
#include <string>

#include "support/real_client.h"

namespace pelko::test {

// A real server on loopback that demands a login for everything.
class GuardedServer {
 public:
  virtual ~GuardedServer() = default;

  // From now on, this login is let in and no other.
  virtual void admit(const std::string& user, const std::string& password) const = 0;

  std::unique_ptr<RealClient> real;
  std::string host;
  std::string address;
  std::string back_door;  // The same repository without a login, for `real` to play a colleague.
  std::string refusal;    // Part of what the client says when it has no login.
};

// Each serves what the folder `seed` holds, from the new folder `place`.
std::unique_ptr<GuardedServer> guarded_git(const std::string& seed, const std::string& place);
std::unique_ptr<GuardedServer> guarded_svn(const std::string& seed, const std::string& place);
std::unique_ptr<GuardedServer> guarded_hg(const std::string& seed, const std::string& place);
// Its address names the user "ann".
std::unique_ptr<GuardedServer> guarded_cvs(const std::string& seed, const std::string& place);

}  // namespace pelko::test
