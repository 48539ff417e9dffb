#pragma once
// The one way a value or an error crosses the tree: a Result<T> holds either
// the value or the reason it could not be had, and a caller that drops it
// does not build ([[nodiscard]] with -Werror). Result<> carries no value.

#include <string>
#include <utility>
#include <variant>

#include "Assert.h"

namespace penwick {

// Why something failed, in the words a message box or a log can show, and
// a code for the few failures a caller acts on in a way of its own (each
// layer names its codes; 0 for any other failure).
struct Failure {
  std::string Message;
  int Code = 0;
};

template <typename T = void>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}            // NOLINT(google-explicit-constructor)
  Result(Failure failure) : state_(std::move(failure)) {}  // NOLINT(google-explicit-constructor)

  bool Ok() const { return state_.index() == 0; }
  explicit operator bool() const { return Ok(); }

  // Only on a result that is Ok.
  T& Value() {
    PENWICK_ASSERT(Ok());
    return std::get<0>(state_);
  }
  const T& Value() const {
    PENWICK_ASSERT(Ok());
    return std::get<0>(state_);
  }
  // Only on a result that is not Ok.
  const std::string& Error() const {
    PENWICK_ASSERT(!Ok());
    return std::get<1>(state_).Message;
  }
  // Only on a result that is not Ok.
  int ErrorCode() const {
    PENWICK_ASSERT(!Ok());
    return std::get<1>(state_).Code;
  }
  // A failure of that code (never an Ok result).
  bool FailedWith(int code) const { return !Ok() && std::get<1>(state_).Code == code; }

 private:
  std::variant<T, Failure> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure)  // NOLINT(google-explicit-constructor)
      : error_(std::move(failure.Message)), code_(failure.Code), ok_(false) {}

  bool Ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const std::string& Error() const {
    PENWICK_ASSERT(!ok_);
    return error_;
  }
  int ErrorCode() const {
    PENWICK_ASSERT(!ok_);
    return code_;
  }
  bool FailedWith(int code) const { return !ok_ && code_ == code; }

 private:
  std::string error_;
  int code_ = 0;
  bool ok_ = true;
};

}  // namespace penwick
