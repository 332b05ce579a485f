// Prints what the session test typed and clicked into the database window, as the
// data model reads the saved database file back: one line per value, "<name> <value>",
// and the first chip set's lower-layer passage flags on one line.
#include "ZEV_RT/DataBaseObj.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <database file>\n", argv[0]);
        return 2;
    }
    try {
        zev::TNoxDataBase db;
        if (!db.LoadFromFile(argv[1])) {
            std::fprintf(stderr, "%s: does not read back\n", argv[1]);
            return 1;
        }
        std::printf("item1.price %d\n", int(db.Item.GetById(1)->Price));
        std::printf("terrain1.rate %d\n", int(db.Ground.GetById(1)->EncounterRate));
        std::printf("actor1.maxlevel %d\n", int(db.Player.GetById(1)->MaxLevel));
        const zev::TNoxChipSetItem& chips = *db.ChipSet.GetById(1);
        std::printf("chipset1.lower");
        for (long i = 0; i < zev::TNoxChipSetItem::LowerCount; ++i) std::printf(" %d", chips.GetLowerFlags(i));
        std::printf("\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
