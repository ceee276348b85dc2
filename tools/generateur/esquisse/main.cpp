// Prints a first plan drawing for a dungeon zone, as a C++ string list to
// paste into its plan file and edit: every room the dungeon page shows, the
// areas whole, the rows' doors on their walls, every other wall open.
#include <cstdio>
#include <cstdlib>

#include "Plans.h"

int main(int argc, char** argv) {
    const int z = argc == 2 ? std::atoi(argv[1]) : 0;
    if (z < 15 || z > 28) {
        std::fprintf(stderr, "usage: %s ZONE   (a dungeon, 15..28)\n", argv[0]);
        return 2;
    }
    for (const std::string& l : plans::esquisse(z)) std::printf("        \"%s\",\n", l.c_str());
    return 0;
}
