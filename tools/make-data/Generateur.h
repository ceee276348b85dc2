// The parts of make-data. Each writes its files under racine/data/ and returns an empty
// string, or the path of the first file it could not write.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

std::string ecrireImages(const std::string& racine);
std::string ecrireSons(const std::string& racine);
std::string ecrireMusiques(const std::string& racine);
std::string ecrireCartes(const std::string& racine);
// The fuzz targets' seed files, under dossier/carte, /sauvegarde and /options.
std::string ecrireCorpus(const std::string& dossier);

// The contact sheet of every tile kind and picture, for review; false when it cannot be written.
bool ecrireApercu(const std::string& fichier);

// mkdir -p; false when a folder cannot be made.
bool creerDossiers(const std::string& chemin);
// Writes the bytes, replacing any earlier file.
bool ecrireFichier(const std::string& chemin, const void* octets, size_t taille);
inline bool ecrireFichier(const std::string& chemin, const std::vector<unsigned char>& octets) {
    return ecrireFichier(chemin, octets.data(), octets.size());
}
