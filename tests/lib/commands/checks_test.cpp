// What the commands decide by themselves, alike for every kind.

#include <filesystem>

#include <sys/stat.h>

#include "platform/files.h"
#include "support/commands.h"

namespace pelko::test {
namespace {

using namespace testing;

// A folder that looks like a working copy, with a client that only notes that it was run.
class Checks : public CommandTest {
 protected:
  Checks() {
    write_file(at("copy/.git"), "");
    write_file(at("outside/secret.txt"), "secret\n");
    std::filesystem::create_directory_symlink(at("outside"), at("copy/link"));
    stand_in("git", "touch " + at("client-ran") + "; exit 1");
  }

  // The path is filled in only when the caller gave none, so a table row can name another folder,
  // as the ignore rows with copy/link and copy/absent do.
  Json in_copy(Json arguments) const {
    if (!arguments.contains("path")) arguments["path"] = at("copy");
    return arguments;
  }
};

TEST_F(Checks, RefuseBeforeAnyClientRuns) {
  const std::string outside = "Outside the working copy.";
  const std::string tick = "Tick at least one file.";
  const std::string tag = "Give the tag a name without spaces (for example v1.2).";
  const std::string pattern = "Give a file name or pattern (for example *.log).";
  const std::string address = "Paste the repository address (https://..., ssh://... or git@...).";
  const std::string relative =
      "Give the checkout folder's whole path, beginning with \"/\", or choose it with \"...\".";
  const auto clone = [](const char* kind, const char* url, const char* dest) {
    return Json{{"kind", kind}, {"url", url}, {"dest", dest}};
  };
  // Each row is a command, its arguments and the exact error. Outside is reached in several ways:
  // src/../.. climbs from the copy to its parent, an absolute path names the place, and link is a
  // symbolic link. Even a..b.txt, a plain file name, is expected to be refused for its two
  // adjacent dots. A no-break space counts as a blank name.
  const std::tuple<std::string, Json, std::string> cases[] = {
      {"commit",
       {{"message", " \n"}, {"files", Texts()}, {"newFiles", Texts()}},
       "Write what you changed (the commit message)."},
      {"commit", {{"message", "m"}, {"files", Texts()}, {"newFiles", Texts()}}, tick},
      {"revert", {{"files", Texts()}}, tick},
      {"remove_files", {{"files", Texts()}}, tick},
      {"remove_files", {{"files", Texts{""}}}, tick},
      {"remove_files", {{"files", Texts{"../outside"}}}, outside},
      {"add_files", {{"files", Texts()}}, tick},
      {"resolve", {{"files", Texts()}}, tick},
      {"show_revision", {{"id", "--output=x"}}, "Pick a revision."},
      {"update_to", {{"rev", " -f"}}, "Not a revision."},
      {"switch_branch", {{"name", "\u00A0"}, {"create", true}}, "Give the branch a name."},
      {"switch_branch",
       {{"name", "-b"}, {"create", true}},
       "A branch name cannot begin with \"-\". Give it another name."},
      {"merge", {{"from", "--abort"}}, "Choose the branch to merge from."},
      {"tag", {{"name", "v1\t2"}}, tag},
      {"tag",
       {{"name", "-d"}},
       "A tag name cannot begin with \"-\". Give it another name (for example v1.2)."},
      {"ignore", {{"pattern", " "}}, pattern},
      {"ignore", {{"pattern", "a\nb"}}, pattern},
      {"ignore", {{"path", at("copy/sub/../../outside")}, {"pattern", "*.x"}}, outside},
      {"ignore", {{"path", at("copy/link")}, {"pattern", "*.x"}}, outside},
      {"ignore", {{"path", at("copy/absent")}, {"pattern", "*.x"}}, "There is no such folder."},
      {"tree", {{"sub", "src/../.."}}, outside},
      {"tree", {{"sub", at("outside")}}, outside},
      {"tree", {{"sub", "link"}}, outside},
      {"diff", {{"file", "../outside/secret.txt"}}, outside},
      {"work_text", {{"file", at("outside/secret.txt")}}, outside},
      {"work_text", {{"file", "link/secret.txt"}}, outside},
      {"work_text", {{"file", "a..b.txt"}}, outside},
      {"clone", clone("Git", "https://h/p", "/x"), "Choose the kind of repository"},
      {"clone", clone("git", " https://h/p", "/x"), address},
      {"clone", clone("git", "--upload-pack=x@y", "/x"), address},
      {"clone", clone("git", "git@h:p", ""), "Choose a folder"},
      {"clone", clone("git", "git@h:p", "/"), "Choose a folder"},
      {"clone", clone("git", "git@h:p", "relclone"), relative},
      {"clone", clone("svn", "https://h/p", "./relclone"), relative},
      {"clone", clone("hg", "https://h/p", "~/relclone"), relative},
  };
  for (const auto& [command, arguments, error] : cases) {
    EXPECT_EQ(error_of(command, in_copy(arguments)), error) << command << arguments;
  }
  // One run of the client in any row would have left the marker, so this single check covers the
  // whole table.
  EXPECT_FALSE(platform::exists(at("client-ran")));
  EXPECT_FALSE(platform::exists(at("copy/absent")));
  // A relative name is looked up in the test's own current directory, where a clone to relclone
  // would have landed.
  EXPECT_FALSE(platform::exists("relclone"));
  EXPECT_FALSE(platform::exists(at("copy/.gitignore")));
  // This stands after the marker check, so it promises only the message and not that no client
  // ran.
  EXPECT_EQ(error_of("diff", in_copy({{"file", "link/secret.txt"}})), outside);
}

TEST_F(Checks, WorkTextIsTextOfABoundedSize) {
  // The raw answer is returned, still encoded as JSON, so the expected texts include the quotes
  // and escapes.
  const auto text_of = [&](const std::string& bytes) {
    write_file(at("copy/file"), bytes);
    return start("work_text", in_copy({{"file", "file"}}).dump()).get().text;
  };
  const std::string refusal = "This file is too big or not text.";
  // A lone E4 byte is not valid UTF-8 and comes back as the replacement character.
  EXPECT_EQ(text_of("a\xE4"), "\"a\uFFFD\"");
  // Exactly 3,000,000 bytes still pass; the two quotes make 3,000,002. One byte more is refused.
  EXPECT_THAT(text_of(std::string(3'000'000, 'x')), SizeIs(3'000'002));
  EXPECT_EQ(text_of(std::string(3'000'001, 'x')), refusal);
  // The zero byte is at offset 7,999, the last of the first 8,000 bytes, and makes the file count
  // as not text. One place further on, in the next check, it passes and is escaped.
  EXPECT_EQ(text_of(std::string(7'999, 'x') + '\0'), refusal);
  EXPECT_THAT(text_of(std::string(8'000, 'x') + '\0'), EndsWith("x\\u0000\""));

  ::mkfifo(at("copy/pipe").c_str(), 0600);
  // An ordinary open of a pipe that has no writer blocks, so a command that simply read it would
  // hang here.
  for (const char* file : {"absent", "pipe"}) EXPECT_EQ(call("work_text", in_copy({{"file", file}})), "");
}

TEST_F(Checks, AnIgnoreFileKeepsItsBytes) {
  // The file mixes a CRLF ending, a byte that is not UTF-8 and a last line without a newline.
  write_file(at("copy/.gitignore"), "*.o\r\n\xE4");
  // The pattern must be found although its line ends in a carriage return.
  EXPECT_EQ(call("ignore", in_copy({{"pattern", "*.o"}})), "*.o is already ignored.");
  EXPECT_EQ(call("ignore", in_copy({{"pattern", "*.log\n"}})), "*.log is ignored from now on.");
  // A newline goes in before the new pattern, or it would join the unfinished last line. The old
  // bytes, CRLF included, stay as they were.
  EXPECT_EQ(platform::read_file(at("copy/.gitignore")), "*.o\r\n\xE4\n*.log\n");
}

TEST_F(Checks, AFolderIsListedThoughTheClientFails) {
  for (const char* file : {"b", "Äb", "äa", "B.c", "Z/x", "\xFF", "CVS/x"})
    write_file(at("copy/") + file, "");
  EXPECT_THAT(column(call("tree", in_copy({{"sub", ""}})), "name"),
              ElementsAre("Z", "b", "B.c", "link", "äa", "Äb", "\uFFFD"));
  EXPECT_EQ(error_of("tree", in_copy({{"sub", "absent"}})), "No such file or directory");
}

}  // namespace
}  // namespace pelko::test
