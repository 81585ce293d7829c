// Fuzzes the headless script reader: any text is read whole or refused with the
// number of its first bad line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "backends/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const chromalo::ParsedScript script =
      chromalo::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!script.ok() && script.error_line < 1) std::abort();
  return 0;
}
