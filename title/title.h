// The opening show before the main screen.
#pragma once

#include <string>

namespace chromalo {

struct Program;

void TitleSequence(Program& program, std::string& key_text);

}  // namespace chromalo
