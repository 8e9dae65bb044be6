// Entry point of the command-line host `vexa`.
#include <iostream>

#include "app/GCommandLine.h"

int main(int argc, char** argv) { return GCommandLine::Run(argc, argv, std::cout, std::cerr); }
