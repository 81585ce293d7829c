// Fatal errors of the drawing and sound services. A violated precondition stops the
// program with the message of its error number; the entry point turns the exception
// into one line on standard error, tests catch it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace chromalo {

enum class ErrorNumber : int {
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
};

std::string_view ErrorMessage(ErrorNumber number);

class FatalError : public std::runtime_error {
 public:
  explicit FatalError(ErrorNumber number);
  ErrorNumber number() const { return number_; }

 private:
  ErrorNumber number_;
};

[[noreturn]] void Fail(ErrorNumber number);
[[noreturn]] inline void IllegalFunctionCall() { Fail(ErrorNumber::kIllegalFunctionCall); }

}  // namespace chromalo
