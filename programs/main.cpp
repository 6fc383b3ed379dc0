#include "programs/program.h"

int main(int argc, char** argv) { return qv::runProgram(QUARVEL_PROGRAM, argc, argv); }
