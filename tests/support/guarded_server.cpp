/*
 * Sets up repositories that ask for a login, one type for each version control system. Each
 * constructor has the real client serve the seed, then fills in the guarded address, a back door
 * to the same repository and the refusal to look for. Git and Mercurial get an HTTPS host in
 * front, while Subversion and CVS use their own servers' password files. `admit` rewrites the file
 * that holds the login, so it can be called again while the server runs.
 */
#include "support/guarded_server.h"

#include <fmt/format.h>

#include "base/paths.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "support/https_host.h"
#include "support/real/cvs.h"
#include "support/real/git.h"
#include "support/real/hg.h"
#include "support/real/svn.h"
#include "support/sandbox.h"

namespace pelko::test {
namespace {

struct OverHttps : GuardedServer {
  void open(const std::string& repository) {
    host = "code.example";
    login_file = repository + ".login";
    address = https.emplace(host, repository, "guarded_repository.py").url("project");
    // Creates the file empty, so that it exists before `admit` first writes a login.
    write_file(login_file, "");
  }

  void admit(const std::string& user, const std::string& password) const override {
    write_file(login_file, user + ":" + password);
  }

  std::string login_file;
  std::optional<HttpsHost> https;
};

struct Git : OverHttps {
  Git(const std::string& seed, const std::string& place) {
    real = real_git();
    back_door = real->serve(seed, place);
    refusal = "terminal prompts disabled";
    // `serve` chooses the repository's name, so the folder is found from the last part of the back
    // door's address.
    open(join_path(place, *last_name(back_door)));
  }
};

struct Mercurial : OverHttps {
  Mercurial(const std::string& seed, const std::string& place) {
    real = real_hg();
    back_door = real->serve(seed, place);
    refusal = "http authorization required";
    open(place);
    // Without the user's own configuration, Mercurial would not trust the server.
    const auto settings = join_path(platform::home_folder().value(), ".hgrc");
    // Needs `open` to have run, since the HTTPS host supplies both the certificate and the
    // `https_proxy` variable. The old settings are written back first, because the file is
    // replaced as a whole.
    write_file(settings, fmt::format("{}\n[web]\ncacerts = {}\n[http_proxy]\nhost = {}\n",
                                     platform::read_text_file(settings).value_or(""), https->certificate(),
                                     platform::environment_variable("https_proxy").value()));
  }
};

struct Svn : GuardedServer {
  Svn(const std::string& seed, const std::string& place) : users_file(place + "/conf/passwd") {
    real = real_svn();
    host = "127.0.0.1";
    address = real->serve(seed, place);
    // A file address reads the repository directly and bypasses svnserve, so no login is asked
    // for.
    back_door = "file://" + place + "/trunk";
    refusal = "Can't get username or password";
    // With `anon-access = none`, even reading takes a login. Subversion resolves `password-db`
    // against the conf folder, so `passwd` is the file that `admit` writes.
    write_file(place + "/conf/svnserve.conf", "[general]\nanon-access = none\npassword-db = passwd\n");
  }

  void admit(const std::string& user, const std::string& password) const override {
    write_file(users_file, fmt::format("[users]\n{} = {}\n", user, password));
  }

  std::string users_file;
};

struct Cvs : GuardedServer {
  Cvs(const std::string& seed, const std::string& place) : users_file(place + "/CVSROOT/passwd") {
    real = real_cvs_pserver();
    host = "127.0.0.1";
    address = real->serve(seed, place);
    // The plain folder as CVS root, in place of the ":pserver:" one, goes around the password
    // check.
    back_door = place + " project";
    refusal = "authorization failed";
  }

  void admit(const std::string& user, const std::string& password) const override {
    // The password goes in through standard input, and the hash comes back with a line break that
    // has to be trimmed.
    const auto hash = run("", {"openssl", "passwd", "-6", "-stdin"}, password);
    // The last field stays: it names the system's user as whom the server works.
    const auto old_line = platform::read_file(users_file);
    // From "ann::nobody", the text after the last colon is "nobody", so the new line reads
    // "ann:HASH:nobody".
    write_file(users_file, fmt::format("{}:{}:{}", user, trim(hash), after_last(old_line, ":")));
  }

  std::string users_file;
};

}  // namespace

std::unique_ptr<GuardedServer> guarded_git(const std::string& seed, const std::string& place) {
  return std::make_unique<Git>(seed, place);
}

std::unique_ptr<GuardedServer> guarded_svn(const std::string& seed, const std::string& place) {
  return std::make_unique<Svn>(seed, place);
}

std::unique_ptr<GuardedServer> guarded_hg(const std::string& seed, const std::string& place) {
  return std::make_unique<Mercurial>(seed, place);
}

std::unique_ptr<GuardedServer> guarded_cvs(const std::string& seed, const std::string& place) {
  return std::make_unique<Cvs>(seed, place);
}

}  // namespace pelko::test
