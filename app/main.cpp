/*
 * Hands the process arguments to CommandLine::Main and returns its result as exit status.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) { return cindral::app::CommandLine::Main(argc, argv); }
