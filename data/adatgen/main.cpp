// Build step: writes the shipped reference files of a year from the readable
// source. Usage: lonbrix_adatgen <source folder> <target folder> <year>
#include <cstdio>
#include <exception>

#include "data/Referenciaadat.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <source folder> <target folder> <year>\n", argv[0]);
        return 2;
    }
    try {
        lbx::referenciaFajlokIrasa(argv[1], argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
