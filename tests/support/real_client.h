#pragma once

#include <string>

#include "base/text.h"
#include "vcs/kind.h"

namespace pelko::test {

// One system's real client, used directly and never through Pelko: to set a scene, and to check what a
// command did. Its constructor sets up the sandbox's home so that commits are made by "ann".
class RealClient {
 public:
  virtual ~RealClient() = default;

  virtual VcsKind kind() const = 0;
  // How the author's name begins. A client that always takes the system's user cannot be made to say "ann".
  virtual std::string author() const { return "ann"; }

  // Makes a repository in the new folder `place`, whose newest commit, "First", adds what the folder `seed`
  // holds. Serves it on loopback to anyone, for reading and writing, and answers its address.
  virtual std::string serve(const std::string& seed, const std::string& place) = 0;
  virtual void check_out(const std::string& address, const std::string& root) const = 0;

  virtual void add(const std::string& root, const std::string& file) const = 0;
  // From version control and from the disk.
  virtual void remove(const std::string& root, const std::string& file) const = 0;
  // Commits every versioned change and sends it to the server.
  virtual void commit(const std::string& root, const std::string& message) const = 0;
  // Brings the newest commits of the server into the copy, merged with its changes. A conflict is no failure.
  virtual void update(const std::string& root) const = 0;
  // Moves the copy to the commit before the newest that it holds, as the client's own command for an old
  // revision does, which keeps it there.
  virtual void step_back(const std::string& root) const = 0;

  // The versioned paths with anything left to commit, sorted. A pending merge counts as ".".
  virtual Texts uncommitted(const std::string& root) const = 0;
  virtual bool is_ignored(const std::string& root, const std::string& file) const = 0;
  // The name under which Pelko lists the branch that was made under this name.
  virtual std::string branch_name(const std::string& name) const { return name; }
  virtual std::string current_branch(const std::string& root) const = 0;
  virtual bool has_tag(const std::string& root, const std::string& name) const = 0;
};

}  // namespace pelko::test
