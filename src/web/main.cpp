// Entry point of the web edition: the page runs the program flow.
#include "flow/program_flow.h"
#include "web/web.h"

int main() { return qv::runInPage(qv::runProgram); }
