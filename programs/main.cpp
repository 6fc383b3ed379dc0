#include "programs/builders.h"

// QUARVEL_PARTS names this program's own parts, so the program links only its own pages.
int main(int argc, char** argv) { return qv::runProgram(QUARVEL_PARTS, argc, argv); }
