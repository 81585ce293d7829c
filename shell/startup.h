// Start-up: from launch to the first chooser page with the pointer visible, drawing
// the main screen's frames, buttons, swatch panel and title bar on the way.
#pragma once

namespace chromalo {

struct Program;

void StartUp(Program& program);
// Everything start-up does after the title sequence: the mouse, the cursor, the
// frames, the swatch panel, the buttons, the blue background and the first chooser page.
void BuildMainScreen(Program& program);

}  // namespace chromalo
