/*
 * Fail throws a FatalError that carries its number and a text built with ErrorMessage, such as
 * "error 5: Illegal function call".
 */
#include "surface/errors.h"

namespace chromalo {

std::string_view ErrorMessage(ErrorNumber number) {
  switch (number) {
    case ErrorNumber::kIllegalFunctionCall: return "Illegal function call";
    case ErrorNumber::kOverflow: return "Overflow";
    case ErrorNumber::kOutOfMemory: return "Out of memory";
  }
  // Only a value cast from outside the enumerators gets here.
  return "Unknown error";
}

FatalError::FatalError(ErrorNumber number)
    : std::runtime_error("error " + std::to_string(static_cast<int>(number)) + ": " +
                         std::string(ErrorMessage(number))),
      number_(number) {}

void Fail(ErrorNumber number) { throw FatalError(number); }

}  // namespace chromalo
