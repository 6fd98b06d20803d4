#pragma once

#include <optional>
#include <string>
#include <utility>

namespace pelko::platform {

// The place of one secret in the desktop's credential store, found again by its two names alone. A failure
// is a thrown `CommandError` that describes it. Each operation waits while the desktop asks the user to
// unlock the store.
class CredentialEntry {
 public:
  CredentialEntry(std::string service, std::string user)
      : service_(std::move(service)), user_(std::move(user)) {}

  // Replaces the earlier secret.
  void write(const std::string& secret) const;
  // None when there is no secret.
  std::optional<std::string> read() const;
  void remove() const;

 private:
  std::string service_;
  std::string user_;
};

}  // namespace pelko::platform
