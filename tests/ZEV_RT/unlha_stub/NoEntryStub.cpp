// A library that loads but exports no "Unlha" entry.
extern "C" __attribute__((visibility("default"))) int NotTheArchiver() { return 1; }
