/*
 * Checks how request paths find their file among brotli-compressed ones, which addresses count as
 * the page, and how script hashes are merged into a policy header. The fixture compresses each
 * added file and collects the entries in `files`, which the tests hand to `serve_file` or
 * `make_context`.
 */
#include "shell/page_files.h"

#include <list>

#include <gtest/gtest.h>

#include "shell/context.h"
#include "shell/policy.h"
#include "support/brotli.h"

namespace pelko::shell {
namespace {

class PageFilesTest : public testing::Test {
 protected:
  void add(std::string_view path, std::string_view bytes) {
    files.push_back({path, bytes.size(), streams.emplace_back(test::brotli_stream(bytes))});
  }

  // A list keeps its elements in place as it grows, so whatever in `files` refers to a stream
  // stays valid.
  std::list<std::string> streams;
  std::vector<PageFile> files;
};

TEST_F(PageFilesTest, ARequestFindsItsFileOrTheDocument) {
  add("/index.html", "start");
  add("/help.html", "help \xFF");
  add("/guide/index.html", "guide");
  add("/assets/a b.css", "style");
  add("/assets/main.js", "script");
  add("/logo.png", "\x89PNG");
  // These bytes do not decode as brotli, so a request for this path gets the document below.
  files.push_back({"/broken.js", 6, "\xFF\xFF\xFF"});

  // Paths are percent-decoded, may end in a slash and may leave out ".html" or "index.html";
  // without a match, the document answers. A stray \xFF in HTML becomes U+FFFD, while the \x89 of
  // the image is kept.
  const struct {
    std::string_view path, bytes, type;
  } cases[] = {{"", "start", "text/html"},
               {"/", "start", "text/html"},
               {"/help", "help \uFFFD", "text/html"},
               {"/guide/", "guide", "text/html"},
               {"/assets/a%20b.css", "style", "text/css"},
               {"/assets/main.js/", "script", "text/javascript"},
               {"/logo.png", "\x89PNG", "image/png"},
               {"/broken.js", "start", "text/html"},
               {"/../../etc/passwd%00%FF", "start", "text/html"}};
  for (const auto& each : cases) {
    const auto file = serve_file({files}, each.path).value();
    EXPECT_EQ(file.bytes, each.bytes) << each.path;
    EXPECT_EQ(file.media_type, each.type) << each.path;
  }
}

TEST_F(PageFilesTest, OnlyTheDocumentItselfCountsAsThePage) {
  add("/index.html", "start");
  const auto context = make_context({files});
  EXPECT_TRUE(context.is_page("pelko://localhost/index.html#top"));
  // Neither the right host with another path, nor a longer host that starts with "localhost", nor
  // the page's address inside a fragment is enough.
  for (const char* address : {"pelko://localhost/logo.png", "pelko://localhost.evil/index.html",
                              "https://evil/#pelko://localhost/index.html", "file:///index.html"}) {
    EXPECT_FALSE(context.is_page(address)) << address;
  }
}

TEST(Policy, HashesJoinTheScriptSourcesAfterSelf) {
  const std::vector<std::string_view> hashes = {"'sha256-a'"};
  EXPECT_EQ(policy_header("img-src  data: ;script-src 'self';", hashes),
            "img-src data:; script-src 'self' 'sha256-a'");
  // Without a `script-src` directive, one is appended that starts with 'self'; without hashes, as
  // in the next line, nothing is added.
  EXPECT_EQ(policy_header("img-src data:", hashes), "img-src data:; script-src 'self' 'sha256-a'");
  EXPECT_EQ(policy_header("img-src data:", {}), "img-src data:");
}

}  // namespace
}  // namespace pelko::shell
