// Placeholder until the title sequence lands.
#include "title/title.h"

namespace chromalo {
void TitleSequence(Program&, std::string&) {}
}  // namespace chromalo
