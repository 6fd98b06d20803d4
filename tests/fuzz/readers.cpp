// Every reader of outside text, under one fuzz target: the input's first byte chooses the reader.

#include <cstdint>
#include <cstdlib>

#include "base/command_error.h"
#include "base/paths.h"
#include "lib/arguments.h"
#include "lib/store_format.h"
#include "shell/router.h"
#include "vcs/bzr/parsers.h"
#include "vcs/common_parsers.h"
#include "vcs/cvs/entries.h"
#include "vcs/cvs/log_parsers.h"
#include "vcs/cvs/parsers.h"
#include "vcs/fossil/parsers.h"
#include "vcs/git/parsers.h"
#include "vcs/hg/parsers.h"
#include "vcs/logins/address.h"
#include "vcs/logins/parsers.h"
#include "vcs/svn/parsers.h"

namespace pelko {
namespace {

using Text = std::string_view;

void require(bool holds) {
  if (!holds) std::abort();
}

// For the readers that take two texts.
Halves halves(Text text) { return split_first(text, "\x02").value_or(Halves(text, "")); }

void read_text(Text text) {
  const auto valid = to_text(std::string(text));
  require(is_utf8(valid) && is_utf8(lower_case(valid)) && is_utf8(trim(valid)) &&
          is_utf8(percent_decode(text)));
  words(text);
  last_name(text);
  require(parent_path(text).value_or("").size() < text.size() || text.empty());
}

// What was read is written in a form that reads as the same.
void read_store(Text text) {
  const auto store = parse_store(text);
  if (!store) return;
  const auto written = format_store(*store);
  require(format_store(parse_store(written).value()) == written);
}

struct NoDialogs : shell::Facilities {
  void show_message(const shell::MessageBox& /*box*/, Confirmed done) override { done(true); }
  void show_picker(const shell::Picker& picker, Picked done) override { done(picker.default_path); }
  std::string title() const override { return ""; }
  void set_title(const std::string& /*title*/) override {}
};

// Decodes arguments of every type, but runs no command: those would act on the disk.
bool decode_arguments(shell::Request& request) {
  const Arguments arguments(request.command, request.arguments);
  const auto read = [&](const char* key, auto value) { attempt([&] { arguments.read(key, value); }); };
  read("path", std::string());
  read("files", Texts());
  read("create", false);
  read("limit", std::optional<std::uint64_t>());
  return false;
}

// Every call gets exactly one answer, which is text.
void read_request(Text text) {
  static constexpr auto kGranted = std::to_array<Text>(
      {"plugin:dialog|message", "plugin:dialog|open", "plugin:dialog|save", "plugin:window|set_title"});
  NoDialogs facilities;
  int answers = 0;
  shell::Router("key", kGranted, &decode_arguments, facilities)
      .route({.key = "key",
              .path = halves(text).first,
              .read_body = [&] { return std::string(halves(text).second); },
              .reply = [&](const shell::Answer& answer) { answers += is_utf8(answer.text) ? 1 : 2; }});
  require(answers == 1);
}

template <auto Reader>
void one(Text text) {
  Reader(text);
}

template <auto Reader>
void two(Text text) {
  Reader(halves(text).first, halves(text).second);
}

constexpr auto kReaders = std::to_array<void (*)(Text)>({
    read_text,
    read_store,
    read_request,

    one<parse_field_log>,
    [](Text text) { parse_path_list(halves(text).first, halves(text).second, "tip"); },

    one<git::parse_status>,
    one<git::parse_log>,
    one<git::parse_name_status>,
    one<git::parse_blame>,
    one<git::parse_branch_left>,
    [](Text text) { git::parse_tree(text, "src", "HEAD"); },

    one<svn::parse_status>,
    one<svn::any_out_of_date>,
    one<svn::parse_verbose_status>,
    one<svn::parse_log>,
    one<svn::parse_changed_paths>,
    one<svn::parse_property_changes>,
    one<svn::parse_blame>,
    two<svn::parse_listing>,

    one<hg::parse_status>,
    one<hg::parse_unresolved>,
    one<hg::parse_blame>,
    one<hg::ends_in_glob_syntax>,
    two<hg::parse_branch_tip>,

    one<cvs::parse_update_check>,
    one<cvs::without_untracked>,
    one<cvs::parse_deleted_while_edited>,
    one<cvs::parse_annotate>,
    one<cvs::parse_address>,
    one<cvs::parse_symbolic_names>,
    one<cvs::parse_timestamp>,
    two<cvs::parse_listing>,
    two<cvs::parse_entries>,
    two<cvs::cvs_ignore_match>,
    [](Text text) { cvs::group_commits(cvs::parse_log(text), 2); },

    one<bzr::parse_change>,
    one<bzr::shows_pending_merge>,
    one<bzr::parse_blame>,
    one<bzr::parse_branches>,
    one<bzr::parse_tags>,
    one<bzr::parse_value>,
    one<bzr::parse_branch_settings>,
    [](Text text) { bzr::parse_log(halves(text).first, trimmed_lines(halves(text).second)); },

    one<fossil::parse_changes>,
    one<fossil::shows_pending_merge>,
    one<fossil::parse_brief_diff>,
    one<fossil::parse_merge_deletions>,
    one<fossil::parse_unmergeable>,
    one<fossil::parse_branches>,
    one<fossil::parse_blame>,
    two<fossil::find_transfer_failure>,
    [](Text text) { fossil::parse_paths(text, State::Untracked); },

    one<url_host>,
    one<without_passwords>,
    one<parse_cvspass_line>,
    one<parse_git_credentials_line>,
    one<parse_netrc>,
    one<parse_gh_hosts>,
    one<parse_svn_login>,
    one<parse_hg_auth>,
});

}  // namespace
}  // namespace pelko

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  pelko::kReaders[data[0] % pelko::kReaders.size()]({reinterpret_cast<const char*>(data) + 1, size - 1});
  return 0;
}
