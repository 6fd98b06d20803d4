/*
 * Starts a Python server that plays an HTTPS host, with a certificate made for that host's name.
 * The constructor then points the proxy and certificate variables at it, so programs started
 * earlier do not see it.
 */
#include "support/https_host.h"

#include <fmt/format.h>

#include "base/paths.h"
#include "platform/files.h"
#include "support/sandbox.h"

namespace pelko::test {
namespace {

std::string server_script(std::string_view name) {
  return join_path(PELKO_TESTS_DIR "/support/servers", name);
}

// Both lie beside the folder, where they are not served.
std::string certificate_of(const std::string& folder) { return folder + ".crt"; }
std::string key_of(const std::string& folder) { return folder + ".key"; }

std::string make_certificate(const std::string& host, const std::string& folder) {
  platform::create_folders(folder);
  // The certificate is self-signed, so the same file identifies the server and is what clients are
  // told to trust. Clients match the host against `subjectAltName`.
  run(folder, {"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-noenc",
               "-subj", "/CN=" + host, "-addext", "subjectAltName=DNS:" + host, "-keyout", key_of(folder),
               "-out", certificate_of(folder)});
  return certificate_of(folder);
}

}  // namespace

// Members are initialised in the order of their declaration, so the folder, key and certificate
// exist before the server starts.
HttpsHost::HttpsHost(const std::string& host, const std::string& folder, const std::string& handler)
    : host_(host), certificate_(make_certificate(host, folder)), server_([&](const std::string& port) {
        Texts words = {
            "/usr/bin/python3", server_script("https_host.py"), port, certificate_, key_of(folder), folder};
        if (!handler.empty()) words.push_back(server_script(handler));
        return words;
      }) {
  // A client leaves the host name to its proxy, so the name need not resolve.
  set_variable("https_proxy", "http://127.0.0.1:" + server_.port());
  set_variable("CURL_CA_BUNDLE", certificate_);
  set_variable("GIT_SSL_CAINFO", certificate_);
}

std::string HttpsHost::url(std::string_view path) const { return fmt::format("https://{}/{}", host_, path); }

}  // namespace pelko::test
