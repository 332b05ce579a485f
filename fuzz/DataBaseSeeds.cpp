// Writes the seeds of the database reader's fuzzer into a folder: fresh.ndb (the
// database of a new project) and filled.ndb (a small database with every table filled).
// Usage: fuzz_database_seeds <folder>
#include "SampleDataBase.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    try {
        std::string folder = std::string(argv[1]) + "/";
        zev::TNoxDataBase fresh;
        zev::TMemoryStream s;
        fresh.SaveToStream(s);
        s.SaveToFile(folder + "fresh.ndb");

        zev::TNoxDataBase filled;
        zevbench::FillSampleDataBase(filled, 3);
        zev::TMemoryStream f;
        filled.SaveToStream(f);
        f.SaveToFile(folder + "filled.ndb");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
