#include <filesystem>

#include <fmt/format.h>

#include "platform/encoding.h"
#include "platform/files.h"
#include "support/commands.h"
#include "support/guarded_server.h"
#include "support/keyring.h"
#include "vcs/cvs/login.h"
#include "vcs/hg/program.h"

namespace pelko::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Begins like an option and holds quotes, a comment sign, an equals sign, a backslash, a variable
// and letters outside ASCII, so it comes through whole only where each step on the way quotes it
// correctly.
const std::string kPassword = "-p \"a\" 'ß' 100%41: #€ = \\$HOME";

using MakeServer = std::unique_ptr<GuardedServer> (*)(const std::string&, const std::string&);

// Commands against a server that lets in "ann" with `kPassword`.
class Guarded : public CommandTest {
 protected:
  explicit Guarded(MakeServer make_server) {
    write_file(at("seed/notes.txt"), "first\n");
    server = make_server(at("seed"), at("server"));
    server->admit("ann", kPassword);
    kind = kind_name(server->real->kind());
    stand_in(kind,
             fmt::format(R"(printf '%s\n' "$*" >> '{}'; exec /usr/bin/{} "$@")", at("command lines"), kind));
  }

  void save(const std::string& user, const std::string& password) {
    call("save_account", {{"host", server->host}, {"user", user}, {"secret", password}});
  }

  Json checkout() const { return {{"kind", kind}, {"url", server->address}, {"dest", root}}; }

  Json in_copy(Json arguments = Json::object()) const {
    arguments["path"] = root;
    return arguments;
  }

  std::string notes() const { return platform::read_file(root + "/notes.txt"); }

  // Goes through the server's back_door and the client itself, not through Pelko's commands, so it
  // works whatever login is saved. The counter gives each copy a new folder.
  std::string colleagues_copy() {
    auto copy = at(fmt::format("colleague {}", ++colleagues_));
    server->real->check_out(server->back_door, copy);
    return copy;
  }

  void publish(const std::string& text) {
    const auto copy = colleagues_copy();
    write_file(copy + "/notes.txt", text);
    server->real->commit(copy, "News");
  }

  // The files, the log of command lines among them, that hold ann's password in any form. The server's own
  // do not count.
  Texts files_with_password() const {
    Texts found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(at(""))) {
      const std::string path = entry.path();
      if (!entry.is_regular_file() || path.starts_with(at("server"))) continue;
      const auto bytes = platform::read_file(path);
      // Base64 of the user, a colon and the password is what HTTP basic authentication sends, and
      // the scrambled form is what CVS keeps in .cvspass. A search for the plain text would miss
      // both.
      for (const auto& form : {kPassword, platform::base64("ann:" + kPassword), cvs::scramble(kPassword)}) {
        if (contains(bytes, form)) found.push_back(path);
      }
    }
    return found;
  }

  Keyring keyring{at("keyring")};
  std::unique_ptr<GuardedServer> server;
  std::string kind;
  const std::string root = at("copy");

 private:
  int colleagues_ = 0;
};

class EveryGuardedKind : public Guarded,
                         public testing::WithParamInterface<std::pair<const char*, MakeServer>> {
 protected:
  EveryGuardedKind() : Guarded(GetParam().second) {}
};

// Each case is named after the first half of its pair; without the function at the end they would
// only be numbered.
INSTANTIATE_TEST_SUITE_P(, EveryGuardedKind,
                         testing::Values(std::pair("Git", &guarded_git), std::pair("Svn", &guarded_svn),
                                         std::pair("Mercurial", &guarded_hg), std::pair("Cvs", &guarded_cvs)),
                         [](const auto& named) { return named.param.first; });

TEST_P(EveryGuardedKind, TheSavedLoginOpensTheServerAndLeavesNoTrace) {
  save("ann", kPassword);
  call("clone", checkout());
  EXPECT_EQ(notes(), "first\n");

  publish("the second\n");
  call("update", in_copy());
  EXPECT_EQ(notes(), "the second\n");

  publish("and the third\n");
  // Each way of fetching gets a text of its own, so an earlier step cannot have brought it
  // already.
  call("update_paths", in_copy({{"files", {"notes.txt"}}}));
  EXPECT_EQ(notes(), "and the third\n");

  // Git and Mercurial commit locally and need the server only for the push. The other two ask the
  // server for a listing or an older revision, so those commands are tried with the login instead.
  if (kind == "git" || kind == "hg") {
    write_file(root + "/notes.txt", "mine\n");
    call("commit", in_copy({{"message", "Mine"}, {"files", {"notes.txt"}}, {"newFiles", Texts()}}));
    call("push", in_copy());
    EXPECT_EQ(platform::read_file(colleagues_copy() + "/notes.txt"), "mine\n");
  } else {
    EXPECT_THAT(column(call("browse", in_copy({{"sub", ""}, {"rev", ""}})), "name"), Contains("notes.txt"));
    call("update_to", in_copy({{"rev", kind == "svn" ? "2" : "1.1"}}));
    EXPECT_EQ(notes(), "first\n");
    call("update_to", in_copy({{"rev", ""}}));
    EXPECT_EQ(notes(), "and the third\n");
  }

  // Shows that the log of command lines was really written. Without this, finding no password in
  // it would prove nothing.
  EXPECT_THAT(platform::read_file(at("command lines")), HasSubstr(first_word(server->address)));
  EXPECT_THAT(files_with_password(), IsEmpty());
  EXPECT_THAT(names_in(at("tmp")), IsEmpty());
}

TEST_P(EveryGuardedKind, WithoutTheRightLoginTheClientSaysSoAndAsksNobody) {
  // Programs that would ask the user for a password are replaced by one that leaves the file
  // "asked", which must not exist at the end.
  for (const char* variable : {"SSH_ASKPASS", "GIT_ASKPASS"}) {
    set_variable(variable, stand_in("ask", fmt::format("touch '{}'; exit 1", at("asked"))));
  }
  EXPECT_THAT(error_of("clone", checkout()), HasSubstr(server->refusal));

  save("ann", kPassword);
  call("clone", checkout());
  // The saved password is now wrong. The client is given it and fails, and the error must not
  // repeat it.
  server->admit("ann", "changed");
  EXPECT_THAT(error_of("update", in_copy()), Not(HasSubstr(kPassword)));
  EXPECT_THAT(files_with_password(), IsEmpty());

  call("remove_account", {{"host", server->host}});
  EXPECT_THAT(error_of("update", in_copy()), HasSubstr(server->refusal));
  EXPECT_FALSE(platform::exists(at("asked")));
}

TEST_P(EveryGuardedKind, OfTwoLoginsTheBoundOneIsUsed) {
  save("ann", kPassword);
  save("bob", "his own");
  call("clone", checkout());
  publish("for bob alone\n");
  // The update that follows is expected to fail, as it still uses ann's login. Then the second of
  // the listed logins, bob's, is bound to this copy, and the same update works.
  server->admit("bob", "his own");
  error_of("update", in_copy());

  call("set_repo_account", in_copy({{"account", column(call("status", in_copy())["logins"], "id").at(1)}}));
  call("update", in_copy());
  EXPECT_EQ(notes(), "for bob alone\n");
}

struct GuardedGit : Guarded {
  GuardedGit() : Guarded(&guarded_git) {}
};

TEST_F(GuardedGit, AFoundLoginServesAndSettingsInTheEnvironmentStillApply) {
  // No login is saved in Pelko, so the one in this file has to serve. Git reads further settings
  // from the numbered GIT_CONFIG variables. If they were replaced and not kept, the remote would
  // be called "origin".
  write_file(home("_netrc"), "machine code.example login net password rc");
  server->admit("net", "rc");
  set_variable("GIT_CONFIG_COUNT", "1");
  set_variable("GIT_CONFIG_KEY_0", "clone.defaultRemoteName");
  set_variable("GIT_CONFIG_VALUE_0", "upstream");

  call("clone", checkout());
  EXPECT_EQ(run(root, {"git", "remote"}), "upstream\n");
}

struct GuardedHg : Guarded {
  GuardedHg() : Guarded(&guarded_hg) {}
};

TEST_F(GuardedHg, ConfigurationNamedInTheEnvironmentStillApplies) {
  // The configuration is moved to where only HGRCPATH names it, behind a file that does not exist.
  // Its settings are lost if a login is passed on by replacing that list.
  std::filesystem::rename(home(".hgrc"), at("else where.rc"));
  set_variable("HGRCPATH", at("missing") + ":" + at("else where.rc"));
  save("ann", kPassword);

  call("clone", checkout());
  EXPECT_EQ(notes(), "first\n");
}

TEST_F(GuardedHg, ALoginGoesToItsHostOnAnyPortButNotToOneThatOnlyBeginsLikeIt) {
  const auto with_port = replace_all(server->address, server->host, server->host + ":8443");
  // Mercurial chooses a login by how the address begins. Cut at its first dot, a host such as
  // code.example would become "code", which the full address also begins with, yet that login must
  // not be sent.
  const std::string beginning(before_first(server->host, "."));
  // The address, the login's host, and whether the server lets the login in.
  const std::vector<std::tuple<std::string, std::string, bool>> cases = {
      {server->address, server->host, true},
      {with_port, server->host, true},
      {server->address, beginning, false},
      {with_port, beginning, false},
  };
  for (const auto& [address, host, opens] : cases) {
    const Credential login{host, "ann", kPassword};
    const bool opened = attempt([&] {
      run_client(hg::kProgram, home(), {"identify", address}, {.login = login});
    });
    EXPECT_EQ(opened, opens) << address << " with a login for " << host;
  }
}

TEST_F(GuardedHg, ALineBreakInALoginAddsNoSetting) {
  for (const char* line_break : {"\n", "\r"}) {
    // Written into a configuration file as it stands, this would end the value, open a section
    // [hooks] and have the clone create the file "ran". The user name and the password are tried
    // in turn, with either kind of line break.
    const auto hook = fmt::format("x{0}[hooks]{0}pre-clone = touch '{1}'", line_break, at("ran"));
    for (const auto& [user, password] : {Halves{"ann", hook}, Halves{hook, "x"}}) {
      save(std::string(user), std::string(password));
      EXPECT_THAT(error_of("clone", checkout()), HasSubstr(server->refusal));
      call("remove_account", {{"host", server->host}});
    }
  }
  EXPECT_FALSE(platform::exists(at("ran")));
}

struct GuardedSvn : Guarded {
  GuardedSvn() : Guarded(&guarded_svn) {}
};

TEST_F(GuardedSvn, APasswordInTheAddressIsNotRepeatedInTheError) {
  // The user may be named in the error but not the password: "ann:s3cret@" has to come back as
  // "ann@".
  server->address = replace_all(server->address, "://", "://ann:s3cret@");
  const auto error = error_of("clone", checkout());
  EXPECT_THAT(error, HasSubstr("svn://ann@127.0.0.1"));
  EXPECT_THAT(error, Not(HasSubstr("s3cret")));
}

struct GuardedCvs : Guarded {
  GuardedCvs() : Guarded(&guarded_cvs) {}
};

TEST_F(GuardedCvs, EveryByteIsScrambledAsCvsLoginDoesIt) {
  const std::string cvs_root(first_word(server->address));
  // In parts, as "cvs login" takes no long password.
  for (int first = 16; first < 256; first += 48) {
    // The parts are the bytes 16 to 63, 64 to 111 and so on up to 208 to 255, five passwords of 48
    // bytes. The line break, byte 10, lies below the range; it would end the input early.
    std::string password;
    for (int byte = first; byte < first + 48; ++byte) password += static_cast<char>(byte);
    server->admit("ann", password);
    write_file(home(".cvspass"), "");
    run("", {"cvs", "-d", cvs_root, "login"}, password + "\n");
    // The file was emptied before the login, so it holds only the line that cvs itself has just
    // written, and scramble is measured against that.
    EXPECT_EQ(platform::read_file(home(".cvspass")), "/1 " + cvs_root + " " + cvs::scramble(password) + "\n");
  }
}

TEST_F(GuardedCvs, ACheckoutInsideAnotherCopyLogsInAtItsOwnRootHoweverThatIsWritten) {
  // This folder lies above the destination and names another repository. The login must go by the
  // root that the checkout was asked for.
  write_file(at("CVS/Root"), ":pserver:ann@localhost:/another\n");
  // What follows the last colon is the port and the path: "2401/srv/cvs" would split into "2401"
  // and "srv/cvs". The port moves to the environment, and the new root differs in its user, the
  // case of its host and a slash at the end, while the login is saved for "localhost".
  const auto [port, path] = split_first(after_last(first_word(server->address), ":"), "/").value();
  set_variable("CVS_CLIENT_PORT", std::string(port));
  server->address = fmt::format(":pserver:anonymous@LocalHost:/{}/ project", path);
  server->host = "localhost";
  save("ann", kPassword);

  call("clone", checkout());
  EXPECT_EQ(notes(), "first\n");
}

}  // namespace
}  // namespace pelko::test
