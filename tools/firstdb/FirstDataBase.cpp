// Writes the first database of new projects (ZEV_RT.ndb.dat): a reset database saved
// by the data model itself, so the template always matches the format the editor
// writes. Its first chip set and its system graphic name the shared resource
// package's materials, so that a new project shows its tiles and windows at once;
// the chip set record bears its material's name, so that the lists that offer chip
// sets show it by name.
// Usage: zev_firstdb <output file>
#include "ZEV_RT/DataBaseObj.h"
#include "platform/Exceptions.h"
#include "qrb/QrbPackage.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    try {
        zev::TNoxDataBase db; // created reset
        db.ChipSet[0].Name = zev::qrb::kChipSetName;
        db.ChipSet[0].ChipSetName = zev::qrb::kChipSetName;
        db.System.SystemName = zev::qrb::kSystemName;
        zev::TMemoryStream stream;
        db.SaveToStream(stream);
        stream.SaveToFile(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
