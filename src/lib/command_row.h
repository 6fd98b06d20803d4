#pragma once

#include <functional>
#include <tuple>
#include <type_traits>

#include "lib/answers.h"
#include "lib/arguments.h"
#include "lib/command_table.h"

// Makes a row of the command table from a plain function: how the arguments are decoded follows from its
// parameter types, and how the answer is written from its result type.
namespace pelko {
namespace detail {

template <class Body>
struct Signature;

template <class Result, class... Parameters>
struct Signature<Result (*)(Parameters...)> {
  static constexpr bool kTakesApplication = false;
  using Values = std::tuple<std::decay_t<Parameters>...>;
};

template <class Result, class... Parameters>
struct Signature<Result (*)(Application&, Parameters...)> : Signature<Result (*)(Parameters...)> {
  static constexpr bool kTakesApplication = true;
};

template <auto Body>
std::string run_body(const Command& command, Application& application, std::string_view json) {
  typename Signature<decltype(Body)>::Values values;
  const Arguments arguments(command.name, json);
  std::size_t next = 0;
  std::apply([&](auto&... value) { (arguments.read(command.keys.at(next++), value), ...); }, values);

  const auto call = [&] {
    if constexpr (Signature<decltype(Body)>::kTakesApplication) {
      return std::apply(std::bind_front(Body, std::ref(application)), values);
    } else {
      return std::apply(Body, values);
    }
  };
  if constexpr (std::is_void_v<decltype(call())>) {
    call();
    return "null";
  } else {
    return shell::write_json(call());
  }
}

}  // namespace detail

template <auto Body, class... Keys>
constexpr Command row(std::string_view name, RunsOn runs_on, Keys... keys) {
  static_assert(sizeof...(Keys) == std::tuple_size_v<typename detail::Signature<decltype(Body)>::Values>,
                "Every parameter of the body needs its key.");
  return {name, {keys...}, runs_on, &detail::run_body<Body>};
}

}  // namespace pelko
