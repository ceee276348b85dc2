#include "OptionsFichier.h"

#include <cstdio>

namespace options {

bool lit(const std::string& chemin, int* champs[6]) {
    std::FILE* f = std::fopen(chemin.c_str(), "rb");
    if (!f) return false;
    for (int i = 0; i < 6; i++) {
        unsigned char b[4];
        if (std::fread(b, 1, 4, f) != 4) break;
        *champs[i] = (int)((unsigned)b[0] | (unsigned)b[1] << 8 | (unsigned)b[2] << 16 | (unsigned)b[3] << 24);
    }
    std::fclose(f);
    return true;
}

bool ecrit(const std::string& chemin, const int valeurs[6]) {
    unsigned char b[24];
    for (int i = 0; i < 6; i++)
        for (int k = 0; k < 4; k++) b[4 * i + k] = (unsigned char)((unsigned)valeurs[i] >> (8 * k));
    std::string temp = chemin + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(b, 1, sizeof b, f) == sizeof b;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), chemin.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace options
