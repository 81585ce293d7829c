// Start-up: from launch to the first chooser page with the pointer visible, drawing
// the main screen's frames, buttons, swatch panel and title bar on the way.
#pragma once

namespace chromalo {

struct Program;

void StartUp(Program& program);

}  // namespace chromalo
