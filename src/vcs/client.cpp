#include "vcs/client.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/paths.h"
#include "platform/files.h"
#include "vcs/path_set.h"

namespace pelko {

std::optional<std::string> Client::version() const {
  return probe_version(client_program(program_), program_.version_argument);
}

std::optional<std::string> Client::remote_url() const {
  auto address = attempt([&] { return remote_address(); });
  if (address == "" || address == "off") address.reset();
  return address;
}

std::string Client::read_base_text(const std::string& file) const {
  return attempt([&] { return committed_bytes(file); }).value_or("");
}

std::string Client::commit(const std::string& message, const Texts& files, const Texts& new_files) const {
  stage(files, new_files);
  return record(message, files);
}

void Client::add_files(const Texts& files) const { run(args_with_paths({"add"}, files)); }

std::string Client::push(const Login& /*login*/) const {
  return fmt::format("{} sends every commit to the server at once - nothing to push.",
                     display_name(program_.kind));
}

void Client::check_address(const std::string& address) const {
  static constexpr std::array kSchemes = {"https://", "http://", "ssh://", "svn://", "bzr://", "lp:"};
  if (std::ranges::any_of(kSchemes, [&](const char* scheme) { return address.starts_with(scheme); })) return;
  if (!address.starts_with('-') && contains(address, "@")) return;
  throw CommandError("Paste the repository address (https://..., ssh://... or git@...).");
}

Texts Client::args_with_paths(Texts fixed, const Texts& files) const {
  fixed.emplace_back("--");
  for (const auto& file : files) fixed.push_back(operand(file));
  return fixed;
}

std::string Client::run(const Texts& arguments, const RunOptions& options) const {
  return text_for_page(run_for_bytes(arguments, options));
}

std::string Client::run_for_bytes(const Texts& arguments, const RunOptions& options) const {
  return run_client(program_, root_, arguments, options);
}

std::optional<std::string> Client::try_run(const Texts& arguments, const RunOptions& options) const {
  return attempt([&] { return run(arguments, options); });
}

void Client::run_in_parent(const Texts& arguments, const Login& login) const {
  run_client(program_, std::string(parent_path(root_).value_or("")), arguments, {.login = login});
}

std::string Client::ask(const Texts& arguments) const { return std::string(trim(run(arguments))); }

void Client::stage(const Texts& files, const Texts& new_files) const {
  if (!new_files.empty()) add_files(new_files);
  auto missing = files;
  std::erase_if(missing, [&](const auto& file) { return platform::link_info(join_path(root_, file)); });
  // Those scheduled already may be refused; if anything is really wrong, the commit says so.
  if (!missing.empty()) attempt([&] { remove_files(missing); });
}

bool Client::covers_every_change(const Texts& files) const {
  const PathSet ticked(files);
  return std::ranges::all_of(working_status(), [&](const Change& change) {
    return change.state == State::Untracked || ticked.covers(change.path);
  });
}

}  // namespace pelko
