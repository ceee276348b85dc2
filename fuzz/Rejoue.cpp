// Runs a fuzz target once over every file of the folders given, without
// fuzzing: the seeds and every input ever kept, as a regression test.
#include <dirent.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Fichier.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille);

namespace {
// The input being run, named when the target crashes on it.
const char* enCours = "";

void plante(int signal) {
    const char* debut = "failed on ";
    ssize_t ignore = write(2, debut, std::strlen(debut));
    ignore = write(2, enCours, std::strlen(enCours));
    ignore = write(2, "\n", 1);
    (void)ignore;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
}  // namespace

int main(int argc, char** argv) {
    for (int s : {SIGABRT, SIGSEGV, SIGFPE, SIGBUS, SIGILL}) std::signal(s, plante);
    int fichiers = 0;
    for (int i = 1; i < argc; i++) {
        DIR* d = opendir(argv[i]);
        if (!d) {
            std::fprintf(stderr, "cannot open the folder %s\n", argv[i]);
            return 1;
        }
        std::vector<std::string> noms;
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') noms.push_back(std::string(argv[i]) + "/" + e->d_name);
        closedir(d);
        for (const std::string& nom : noms) {
            std::string octets, pourquoi;
            if (fichier::lit(nom, 64u << 20, octets, pourquoi) != fichier::Lecture::lu) {
                std::fprintf(stderr, "cannot read %s: %s\n", nom.c_str(), pourquoi.c_str());
                return 1;
            }
            enCours = nom.c_str();
            LLVMFuzzerTestOneInput((const uint8_t*)octets.data(), octets.size());
            fichiers++;
        }
    }
    std::printf("%d inputs replayed\n", fichiers);
    return fichiers > 0 ? 0 : 1;
}
