#include "platform/credential_store.h"

#include <memory>

#include <fmt/format.h>
#include <libsecret/secret.h>

#include "platform/linux/glib_memory.h"
#include "platform/linux/posix.h"

namespace pelko::platform {
namespace {

struct SecretFree {
  void operator()(SecretService* service) const { g_object_unref(service); }
  void operator()(SecretValue* value) const { secret_value_unref(value); }
  void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};

template <class Object>
using Owned = std::unique_ptr<Object, SecretFree>;

constexpr std::string_view kUnreachable = "Couldn't access platform secure storage";
constexpr std::string_view kFailed = "Platform secure storage failure";

// Makes a call that reports through its last parameter, and throws what it reports, after the lead.
template <class Call>
auto reporting(std::string_view lead, Call call) {
  GError* reported = nullptr;
  auto result = call(&reported);
  const GlibError error(reported);
  if (!error) return result;
  g_dbus_error_strip_remote_error(error.get());
  throw CommandError(fmt::format("{}: {}", lead, error->message));
}

// Not libsecret's shared session, which is of no more use once the store has been restarted.
Owned<SecretService> open_store() {
  return reporting(kUnreachable, [](GError** error) {
    return Owned<SecretService>(
        secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, nullptr, error));
  });
}

// The table points into the two names.
Owned<GHashTable> attributes(const std::string& service, const std::string& user) {
  Owned<GHashTable> table(g_hash_table_new(g_str_hash, g_str_equal));
  g_hash_table_insert(table.get(), const_cast<char*>("service"), const_cast<char*>(c_text(service)));
  g_hash_table_insert(table.get(), const_cast<char*>("username"), const_cast<char*>(c_text(user)));
  return table;
}

}  // namespace

void CredentialEntry::write(const std::string& secret) const {
  const auto label = fmt::format("{}: {}", service_, user_);
  const Owned<SecretValue> value(secret_value_new(c_text(secret), -1, "text/plain"));
  const bool stored = reporting(kFailed, [&](GError** error) {
    return secret_service_store_sync(open_store().get(), nullptr, attributes(service_, user_).get(),
                                     SECRET_COLLECTION_DEFAULT, label.c_str(), value.get(), nullptr, error);
  });
  // A prompt that the user dismisses ends the call without an error.
  if (!stored) throw CommandError(fmt::format("{}: the secret was not stored", kFailed));
}

std::optional<std::string> CredentialEntry::read() const {
  const auto value = reporting(kFailed, [&](GError** error) {
    return Owned<SecretValue>(secret_service_lookup_sync(open_store().get(), nullptr,
                                                         attributes(service_, user_).get(), nullptr, error));
  });
  if (!value) return std::nullopt;
  gsize size = 0;
  const gchar* bytes = secret_value_get(value.get(), &size);
  return std::string(bytes, size);
}

void CredentialEntry::remove() const {
  // Clearing passes over a locked secret without a word; reading has it unlocked.
  if (!read()) return;
  reporting(kFailed, [&](GError** error) {
    return secret_service_clear_sync(open_store().get(), nullptr, attributes(service_, user_).get(), nullptr,
                                     error);
  });
}

}  // namespace pelko::platform
