// Writes KODUS.DBF, DS.DBF and OPP.DBF into the folder given, from the schemas and the CSV
// sources of the program folder (FISKANO_HOME).
#include "wizards/filling/Slowniki.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "użycie: zrob_slowniki <katalog>\n");
        return 2;
    }
    std::string blad;
    if (!ZbudujSlowniki(argv[1], blad)) {
        std::fprintf(stderr, "%s\n", blad.c_str());
        return 1;
    }
    return 0;
}
