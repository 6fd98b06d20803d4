#include "lib/logins.h"
#include "lib/store_file.h"
#include "platform/files.h"
#include "support/commands.h"
#include "support/keyring.h"
#include "vcs/clients.h"

namespace pelko::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

const Json kAnn = {{"host", "example.org"}, {"user", "ann"}, {"secret", "s3cret"}};
const std::string kNoStore = "The key store refused it: Couldn't access platform secure storage: ";

class Accounts : public CommandTest {
 protected:
  void save(const std::string& host, const std::string& user, const std::string& secret) {
    call("save_account", {{"host", host}, {"user", user}, {"secret", secret}});
  }

  Keyring keyring{at("keyring")};
};

TEST_F(Accounts, TheSecretGoesToTheCredentialStoreAndTheRestToTheStore) {
  const std::string secret = " p\"ä'ss: 100%41\n";
  save(" https://https://Example.ORG:8443/Team// ", " ann@home ", secret);

  EXPECT_EQ(keyring.secret_of("ann@home@example.org:8443/team"), secret);
  EXPECT_EQ(start("accounts", "{}").get().text,
            R"([{"host":"example.org:8443/team","user":"ann@home","label":"example.org:8443/team"}])");
  EXPECT_THAT(platform::read_file(store_path()), Not(HasSubstr("100%41")));
}

TEST_F(Accounts, SavingAgainReplacesSecretLabelAndPlace) {
  call("save_account", kAnn);
  save("example.org", "bob", "his");
  call("save_account", {{"host", "http://example.org/"}, {"user", "ann"}, {"secret", "  "}, {"label", ""}});

  EXPECT_THAT(column(call("accounts"), "user"), ElementsAre("bob", "ann"));
  EXPECT_THAT(column(call("accounts"), "label"), ElementsAre("example.org", ""));
  EXPECT_EQ(keyring.secret_of("ann@example.org"), "  ");
  EXPECT_EQ(keyring.secret_of("bob@example.org"), "his");
}

TEST_F(Accounts, EveryFieldMustBeFilledIn) {
  for (const Json& gap : {Json{{"host", " https:// "}}, Json{{"user", " "}}, Json{{"secret", ""}}}) {
    auto arguments = kAnn;
    arguments.update(gap);
    EXPECT_EQ(error_of("save_account", arguments), "Fill in the server, user name and password / token.");
  }
  EXPECT_EQ(keyring.secret_of("ann@example.org"), std::nullopt);
  EXPECT_THAT(call("accounts"), IsEmpty());
}

TEST_F(Accounts, RemovingTakesOneUserOrTheWholeHostWithTheirSecrets) {
  for (const char* user : {"ann", "bob", "cat"}) save("example.org", user, "secret");
  save("other.org", "ann", "kept");

  call("remove_account", {{"host", "Example.org"}});
  call("remove_account", {{"host", "example.org"}, {"user", "ann"}});
  EXPECT_THAT(column(call("accounts"), "user"), ElementsAre("bob", "cat", "ann"));
  EXPECT_EQ(keyring.secret_of("ann@example.org"), std::nullopt);
  EXPECT_EQ(keyring.secret_of("cat@example.org"), "secret");

  keyring.forget("bob@example.org");
  call("remove_account", {{"host", "example.org"}, {"user", nullptr}});
  EXPECT_THAT(column(call("accounts"), "host"), ElementsAre("other.org"));
  EXPECT_EQ(keyring.secret_of("cat@example.org"), std::nullopt);
  EXPECT_EQ(keyring.secret_of("ann@other.org"), "kept");
}

TEST_F(Accounts, AStoppedCredentialStoreHindersOnlySavingAndOnlyUntilItIsBack) {
  save("example.org", "bob", "his");
  write_file(home(".netrc"), "machine example.org login net password rc");
  keyring.stop();

  EXPECT_THAT(error_of("save_account", kAnn), StartsWith(kNoStore));
  EXPECT_EQ(password_for_host("example.org").value().user, "net");
  call("remove_account", {{"host", "example.org"}});
  EXPECT_THAT(call("accounts"), IsEmpty());

  keyring.start();
  call("save_account", kAnn);
  EXPECT_EQ(password_for_host("example.org").value().password, "s3cret");
}

TEST_F(Accounts, ACredentialStoreThatStaysLockedRefusesTheSecret) {
  save("example.org", "bob", "his");
  keyring.lock();

  EXPECT_THAT(error_of("save_account", kAnn),
              StartsWith("The key store refused it: Platform secure storage failure: "));
  EXPECT_THAT(column(call("accounts"), "user"), ElementsAre("bob"));
  EXPECT_FALSE(password_for_host("example.org"));
}

using NoSessionBus = CommandTest;

TEST_F(NoSessionBus, SavingAnAccountFailsAndWritesNothing) {
  EXPECT_THAT(error_of("save_account", kAnn), StartsWith(kNoStore));
  EXPECT_THAT(names_in(home()), IsEmpty());
  EXPECT_THAT(names_in(at("tmp")), IsEmpty());
}

// A listed Git working copy whose server is example.org.
class LoginOfACopy : public Accounts {
 protected:
  LoginOfACopy() {
    run("", {"git", "init", root});
    run(root, {"git", "remote", "add", "origin", "https://git@Example.org:8443/project"});
    call("add_repo", {{"path", root}});
  }

  void set_remote(const std::string& address) { run(root, {"git", "remote", "set-url", "origin", address}); }
  void bind(const Json& id) { call("set_repo_account", {{"path", root}, {"account", id}}); }
  Json status() { return call("status", {{"path", root}}); }

  std::string chosen() {
    const auto login = account_for_repo(*client_at(root));
    return login ? login->user + ":" + login->password : "none";
  }

  const std::string root = at("copy");
};

TEST_F(LoginOfACopy, TheBoundOneIsUsedElseTheFirstOfTheHost) {
  save("other.org", "eve", "hers");
  save("example.org", "ann", "first");
  save("example.org", "bob@home|x", "second");
  write_file(home(".netrc"), "machine example.org login net password rc");

  const std::vector<std::pair<Json, std::string>> cases = {
      {nullptr, "ann:first"},
      {"acct|bob@home|x@example.org", "bob@home|x:second"},
      {"local|net@example.org", "net:rc"},
      {"local|ann@example.org", "ann:"},
      {"acct|gone@example.org", "ann:first"},
      {"acct|eve@other.org", "ann:first"},
      {"local|net@my.example.org", "ann:first"},
      {"other|net@example.org", "ann:first"},
      {"nonsense", "ann:first"},
  };
  for (const auto& [id, expected] : cases) {
    bind(id);
    EXPECT_EQ(chosen(), expected) << id;
  }

  keyring.forget("ann@example.org");
  EXPECT_EQ(chosen(), "net:rc");
  for (const char* address : {"git@example.org:project", "https://evil.org#@example.org/"}) {
    set_remote(address);
    EXPECT_EQ(chosen(), "none") << address;
  }
}

TEST_F(LoginOfACopy, StatusOffersEachUserOfTheHostOnceWithoutTheCredentialStore) {
  save("example.org", "bob", "his");
  save("other.org", "eve", "hers");
  save("example.org", "ann", "hers");
  keyring.stop();
  write_file(home(".git-credentials"), "https://ann:a@example.org\nhttps://cat:c@example.org\n");
  write_file(home(".netrc"), "machine example.org login cat machine Example.org login dan");

  EXPECT_EQ(status()["logins"], Json::parse(R"json([
      {"id": "acct|bob@example.org", "label": "bob (Pelko account)"},
      {"id": "acct|ann@example.org", "label": "ann (Pelko account)"},
      {"id": "local|cat@example.org", "label": "cat (~/.git-credentials)"}])json"));

  set_remote("https://ann:s3cret@other.org/project");
  EXPECT_EQ(status()["remote"], "https://ann@other.org/project");
  EXPECT_THAT(column(status()["logins"], "id"), ElementsAre("acct|eve@other.org"));

  set_remote("git@example.org:project");
  EXPECT_THAT(status()["logins"], IsEmpty());
}

TEST_F(LoginOfACopy, ABindingIsKeptAsGivenAndNeedsAListedCopy) {
  platform::create_folders(root + "/inner");
  call("set_repo_account", {{"path", root + "/inner"}, {"account", "acct|gone@example.org"}});
  EXPECT_EQ(status()["login"], "acct|gone@example.org");
  bind("");
  EXPECT_EQ(status()["login"], nullptr);

  call("remove_repo", {{"path", root}});
  EXPECT_EQ(error_of("set_repo_account", {{"path", root}}), "Add the repository first.");
  EXPECT_THAT(error_of("set_repo_account", {{"path", home()}}),
              StartsWith("This folder is not a working copy"));
}

}  // namespace
}  // namespace pelko::test
