#pragma once

#include <string>
#include <string_view>

#include "support/server.h"

namespace pelko::test {

// Plays "https://HOST/" on loopback, with a throw-away certificate. It sets `https_proxy`, `CURL_CA_BUNDLE`
// and `GIT_SSL_CAINFO` in the sandbox, so that the programs started from then on reach it and trust it.
class HttpsHost {
 public:
  // Serves the files of the folder, which is made when missing. `handler` names a script in support/servers
  // whose class `Handler` answers the requests instead: see https_host.py.
  HttpsHost(const std::string& host, const std::string& folder, const std::string& handler = "");

  std::string url(std::string_view path) const;
  const std::string& certificate() const { return certificate_; }

 private:
  std::string host_;
  std::string certificate_;
  Server server_;
};

}  // namespace pelko::test
