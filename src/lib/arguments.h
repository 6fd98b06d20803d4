#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"
#include "shell/json.h"

namespace pelko {

// The arguments of one request, read by key. A missing or mistyped one throws the argument error.
class Arguments {
 public:
  Arguments(std::string_view command, std::string_view json);

  void read(std::string_view key, std::string& value) const;
  void read(std::string_view key, Texts& value) const;
  void read(std::string_view key, bool& value) const;
  void read(std::string_view key, std::uint64_t& value) const;

  // Missing or null leaves the value empty.
  template <class Value>
  void read(std::string_view key, std::optional<Value>& value) const {
    const shell::Json* given = find(key);
    if (given != nullptr && !given->is_null()) read(key, value.emplace());
  }

 private:
  const shell::Json* find(std::string_view key) const;
  const shell::Json& require(std::string_view key) const;
  std::string text_of(std::string_view key, const shell::Json& given) const;
  [[noreturn]] void refuse_type(std::string_view key, const shell::Json& given, std::string_view type) const;
  [[noreturn]] void refuse(std::string_view key, std::string_view reason) const;

  std::string_view command_;
  std::optional<shell::Json> object_;
};

}  // namespace pelko
