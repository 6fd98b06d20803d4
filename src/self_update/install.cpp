#include "self_update/install.h"

#include <filesystem>

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/private_folder.h"
#include "platform/process.h"

namespace pelko {
namespace {

void install_package(const std::string& download) {
  // Once the package has replaced our file, the system no longer knows where we came from.
  const auto program = platform::own_program();
  const bool installed = with_lead("Cannot ask for the password (pkexec)", [&] {
    return platform::run_attached("pkexec", {"apt-get", "install", "-y", "--allow-downgrades", download});
  });
  platform::discard_file(download);
  if (!installed)
    throw CommandError("The update was not installed (password window closed or apt busy). Try again later.");
  if (program) attempt([&] { platform::start_process(*program); });
}

// Through a copy beside the target and a rename, so that the target is at all times a whole program.
void write_beside_program(const std::string& source, const std::string& target) {
  auto beside = std::filesystem::path(target).replace_extension("new").string();
  if (beside == target) beside += ".new";
  with_lead("Cannot write next to " + target, [&] {
    platform::copy_file(source, beside);
    platform::make_executable(beside);
  });
  platform::rename_file(beside, target);
}

void replace_app_image(const std::string& download) {
  const auto image = platform::environment_variable("APPIMAGE").value_or("");
  if (image.empty()) throw CommandError("APPIMAGE not set");
  write_beside_program(download, image);
  platform::discard_file(download);
  platform::start_process(image);
}

void start_installer(const std::string& download) {
  platform::make_executable(download);
  platform::start_process(download, {"/P", "/R"});
}

}  // namespace

std::string install_update_job(std::string_view kind, const UpdateOffer& offer,
                               const std::function<void()>& request_exit) {
  if (kind == "page") throw CommandError("This copy cannot update itself - opening the download page.");
  check_offer(offer);

  const auto folder = platform::private_temporary_folder("quarn-update");
  // Or a second window could put its unchecked download in place of this checked one.
  const platform::FolderLock lock(folder);
  const auto download = download_verified(offer, folder);
  if (kind == "deb") {
    install_package(download);
  } else if (kind == "appimage") {
    replace_app_image(download);
  } else {
    start_installer(download);
  }
  request_exit();
  return "installing";
}

}  // namespace pelko
