#include "vcs/logins/local_logins.h"

#include <fmt/format.h>

#include "support/commands.h"

namespace pelko::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LocalLogins : public CommandTest {
 protected:
  // "user@host" of all that is found when the home holds this file.
  Texts found_in(const std::string& file, std::string_view text) {
    write_file(home(file), text);
    Texts names;
    for (const auto& login : find_local_logins()) names.push_back(login.user + "@" + login.host);
    write_file(home(file), "");
    return names;
  }

  static std::string password(const std::string& host,
                              const std::optional<std::string>& user = std::nullopt) {
    const auto login = local_password(host, user);
    return login ? login->user + ":" + login->password : "none";
  }
};

std::string svn_login(std::string_view realm, std::string_view user) {
  return fmt::format(
      "K 8\npassword\nV 3\nK 8\nK 15\nsvn:realmstring\nV {}\n{}\nK 8\nusername\nV {}\n{}\nEND\n",
      realm.size(), realm, user.size(), user);
}

TEST_F(LocalLogins, EverySourceIsListedInOrderOnceAndWithoutSecrets) {
  set_variable("APPDATA", at("roaming"));
  write_file(home(".cvspass"), "/1 :pserver:ann@cvs.org:2401/cvs Ay=0=h<Z\n");
  write_file(home(".git-credentials"), "https://bob:secret@git.org\nhttp://bob:secret@git.org:8080\n");
  write_file(home(".netrc"), "machine net.org login cat password secret");
  write_file(home("_netrc"), "machine net.org login cat password secret");
  write_file(home(".config/gh/hosts.yml"), "hub.org:\n    oauth_token: secret\n    user: dan\n");
  write_file(at("roaming/GitHub CLI/hosts.yml"),
             "hub.org:\r\n    user: dan\r\nwork.org:\r\n    user: eve\r\n");
  write_file(home(".subversion/auth/svn.simple/1f"), svn_login("<https://svn.org:443> See http://x", "fay"));
  write_file(at("roaming/Subversion/auth/svn.simple/2e"), svn_login("<svn://svn.org> Realm", "gus"));
  write_file(home(".hgrc"), "[auth]\nwork.prefix = https://hg.org/repos\nwork.password = secret");
  write_file(home("mercurial.ini"), "work.username = hal\n");
  run("", {"git", "config", "--global", "credential.helper", "cache --timeout=60"});

  EXPECT_EQ(start("local_logins", "{}").get().text, shell::OrderedJson::parse(R"json([
    {"system": "cvs", "host": "cvs.org", "user": "ann", "source": "~/.cvspass (cvs login)"},
    {"system": "git", "host": "git.org", "user": "bob", "source": "~/.git-credentials"},
    {"system": "git", "host": "net.org", "user": "cat", "source": "~/.netrc"},
    {"system": "git", "host": "net.org", "user": "cat", "source": "~/_netrc"},
    {"system": "git", "host": "hub.org", "user": "dan", "source": "GitHub CLI (gh auth login)"},
    {"system": "git", "host": "work.org", "user": "eve", "source": "GitHub CLI (gh auth login)"},
    {"system": "svn", "host": "svn.org", "user": "fay", "source": "SVN saved login"},
    {"system": "svn", "host": "svn.org", "user": "gus", "source": "SVN saved login"},
    {"system": "hg", "host": "hg.org", "user": "hal", "source": "~/.hgrc [auth]"},
    {"system": "git", "host": "*", "user": "-", "source": "Git credential helper (cache --timeout=60)"}
  ])json")
                                                        .dump());

  unset_variable("HOME");
  EXPECT_THAT(call("local_logins"), IsEmpty());
}

TEST_F(LocalLogins, EachFileIsReadByItsOwnRules) {
  EXPECT_THAT(
      found_in(".cvspass", ":pserver:old@a:/x A\n/1 :ext:no@b:/x A\n/1 :pserver:@c A\n/1 :pserver:d:/x A@"),
      ElementsAre("old@a", "@c"));
  EXPECT_THAT(
      found_in(".git-credentials", "https://a%40b%zz+@a/x\nhttps://:p@b\nhttps://c\nu:p@d\nhttps://u:p@"),
      ElementsAre("a@b%zz+@a"));
  EXPECT_THAT(found_in(".netrc",
                       "machine a password machine\n account login login ann machine b port 1\n"
                       "default login anyone machine c login cat machine d login"),
              ElementsAre("ann@a", "cat@c"));
  EXPECT_THAT(found_in(".config/gh/hosts.yml", "user: early\na:\n    users:\n        ann:\n    user: ann\n"),
              ElementsAre("early@", "ann@a"));
  EXPECT_THAT(found_in(".hgrc",
                       "[auth]\na.b.prefix = a:8080\na.b.username = old\na.b.username=ann\nc.prefix = c\n"
                       "d.username = dan\n[Auth]\nc.username = cat\n"),
              ElementsAre("ann@a"));
  EXPECT_THAT(found_in(".subversion/auth/svn.simple/1f", svn_login("A realm alone", "ann")), IsEmpty());
  EXPECT_THAT(found_in(".netrc", "machine a login ann password \xff"), IsEmpty());
}

TEST_F(LocalLogins, AHelperThatSpellsThePasswordOutIsCutShort) {
  run("", {"git", "config", "--global", "credential.helper", "!f() { echo password=s3cret; }; f"});
  EXPECT_THAT(column(call("local_logins"), "source"),
              ElementsAre("Git credential helper (!f() { echo password=...)"));
}

TEST_F(LocalLogins, ASecretComesFromTheFirstSourceThatHasOneForHostAndUser) {
  stand_in("gh", R"sh(case "$*" in
    "auth token --hostname "*hub.org) echo " token " ;;
    *) echo "not logged in"; exit 1 ;;
  esac)sh");
  write_file(home(".config/gh/hosts.yml"), "hub.org:\n    user: ann\n");
  write_file(home(".git-credentials"),
             "https://bob:hub@hub.org\nhttps://none@a.org\nhttps://c%40t:p%3A%C3%A4:ss@a.org\n");
  write_file(home(".netrc"), "machine a.org login dan password net machine b.org login eve");
  write_file(home("_netrc"), "machine b.org login fay password rc default login anyone password anywhere");

  EXPECT_EQ(password("hub.org"), "ann:token");
  EXPECT_EQ(password("my.hub.org"), "x-access-token:token");
  EXPECT_EQ(password("hub.org", "bob"), "bob:hub");
  EXPECT_EQ(password("a.org"), "c@t:p:ä:ss");
  EXPECT_EQ(password("a.org", "dan"), "dan:net");
  EXPECT_EQ(password("b.org"), "fay:rc");
  EXPECT_EQ(password("b.org", "eve"), "none");
  EXPECT_EQ(password("A.org"), "none");

  unset_variable("HOME");
  EXPECT_EQ(password("hub.org"), "none");
}

}  // namespace
}  // namespace pelko::test
