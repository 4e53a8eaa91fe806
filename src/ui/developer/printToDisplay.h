// The developer's log viewer. From its first opening on it collects every printed line, and a small button
// that opens it stays on screen.
#pragma once

namespace mirefall::printToDisplay {

void show();
void hide();

}  // namespace mirefall::printToDisplay
