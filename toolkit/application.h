#pragma once
// Ending the program from anywhere, as the original's Application.Terminate did.
#include <functional>

namespace qv {

// Hides every window and leaves the event loop with code.
void terminateApplication(int code = 0);
bool terminated();
int exitCode();
// Starts a run afresh (tests create several programs in one process).
void resetTermination();

}  // namespace qv
