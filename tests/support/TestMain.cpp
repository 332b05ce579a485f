// The test main of the programs that need no application object.
#include "support/TestSupport.h"

int main(int argc, char** argv) { return zevtest::RunZevTests(argc, argv); }
