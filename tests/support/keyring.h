#pragma once

#include <optional>
#include <string>

#include "platform/linux/child.h"

namespace pelko::test {

// A real credential store, empty and unlocked, on a session bus of its own. It sets
// `DBUS_SESSION_BUS_ADDRESS` in the sandbox, and keeps its files in the sandbox's home.
class Keyring {
 public:
  // The bus lives in the folder, which is made when missing.
  explicit Keyring(const std::string& folder);

  // The bus stays when the store is stopped, and cannot start one by itself.
  void start();
  void stop();
  // There is nobody to answer the prompt that would unlock it again.
  void lock() const;

  // What Pelko's entry for "user@host" holds, as another program sees it.
  std::optional<std::string> secret_of(const std::string& name) const;
  void forget(const std::string& name) const;

 private:
  std::string folder_;
  std::optional<platform::Child> bus_;
  std::optional<platform::Child> store_;
};

}  // namespace pelko::test
