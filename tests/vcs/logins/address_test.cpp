#include "vcs/logins/address.h"

#include <gtest/gtest.h>

namespace pelko::test {
namespace {

TEST(Address, TheHostIsTheOneThatTheClientTalksTo) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"https://ann@home:secret@ÉXAMPLE.org:8443/a@b", "éxample.org"},
      {"svn+ssh://example.org", "example.org"},
      {"https://evil.org?@example.org/", "evil.org"},
      {"https://evil.org#@example.org/", "evil.org"},
      {"https://evil.org/https://example.org", "evil.org"},
      {":pserver:ann@Example.org:2401/cvs a@module", "example.org"},
      {":ext:example.org:/cvs", "example.org"},
      {":pserver:ann:secret@example.org:/cvs", "example.org"},
      {":pserver:example.org#@evil.org:/cvs", "evil.org"},
      {":local:/cvs", std::nullopt},
      {":pserver", std::nullopt},
      {"file:///srv/project", std::nullopt},
      {"git@example.org:project", std::nullopt},
  };
  for (const auto& [address, host] : cases) EXPECT_EQ(url_host(address), host) << address;
}

TEST(Address, PasswordsAreTakenOutAndNothingElse) {
  EXPECT_EQ(without_passwords("https://ann:a b#?:@c@host:1/x"), "https://ann@host:1/x");
  EXPECT_EQ(without_passwords("At 'svn://a:b@one/x' or :pserver:c:d@two:/x."),
            "At 'svn://a@one/x' or :pserver:c@two:/x.");
  for (const char* text :
       {"https://ann@host:1/a:b@c", ":pserver:ann@host:2401/x", "git@host:a@b",
        "No route to https://host:1\nWrite to ann@host", "https://host is down: write to ann@host",
        "No way to 'https://host': write to ann@host"}) {
    EXPECT_EQ(without_passwords(text), text);
  }
}

}  // namespace
}  // namespace pelko::test
