#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace bitquill {

// An error as the user sees it: the exact message a message box or the CLI shows.
struct Error {
  std::string message;
};

// A value or the user's message that explains why there is none.
template <class T>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Error error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  T& value() { return std::get<T>(state_); }
  const T& value() const { return std::get<T>(state_); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }

  const std::string& message() const { return std::get<Error>(state_).message; }

 private:
  std::variant<T, Error> state_;
};

// Success, or the user's message of a failure.
class Status {
 public:
  Status() = default;
  Status(Error error) : message_(std::move(error.message)) {}

  static Status Ok() { return {}; }

  bool ok() const { return !message_.has_value(); }
  explicit operator bool() const { return ok(); }
  const std::string& message() const { return *message_; }

 private:
  std::optional<std::string> message_;
};

}  // namespace bitquill
