/*
 * Turns text drawings of zones 15 to 28 into grids of rooms, and answers what stands in a room or
 * on the border between two. Rooms sit at even lines and columns, and the odd ones between them
 * hold the walls, doors and openings. The drawings are read once, on the first lookup, and kept.
 * Beside them, the same borders are worked out from the level's own tables of passages, cracks and
 * locked doors, so that a drawing can be compared with the level or a first sketch made for a
 * zone.
 */
#include "Plans.h"

#include <map>

#include "Cellules.h"
#include "level/Donjons.h"
#include "level/Fissures.h"
#include "level/Passages.h"
#include "level/Portes.h"
#include "level/Regions.h"

namespace plans {

namespace {

// A zone whose drawing is empty gets no entry, so plan() returns null for it just as for a zone
// outside 15 to 28.
std::map<int, Plan> lesPlans() {
    using Dessin = std::vector<std::string> (*)();
    // The order matters: zone z takes entry z - 15, so the table must run from 15 to 28 without a
    // gap.
    const Dessin dessins[] = {dessin15, dessin16, dessin17, dessin18, dessin19, dessin20, dessin21,
                              dessin22, dessin23, dessin24, dessin25, dessin26, dessin27, dessin28};
    std::map<int, Plan> m;
    for (int z = 15; z <= 28; z++) {
        Plan p;
        p.zone = z;
        p.nx = cellules::tailleZone(z).largeur / 320;
        p.ny = cellules::tailleZone(z).hauteur / 240;
        p.lignes = dessins[z - 15]();
        if (!p.lignes.empty()) m[z] = p;
    }
    return m;
}

// Anything off the drawing reads as a space, so callers may ask about a neighbour past the edge,
// and a line that is too short does no harm.
char lettre(const Plan& p, int ligne, int colonne) {
    if (ligne < 0 || ligne >= (int)p.lignes.size()) return ' ';
    const std::string& s = p.lignes[ligne];
    return colonne >= 0 && colonne < (int)s.size() ? s[colonne] : ' ';
}

// These four letters may stand on either kind of border, east or south.
bool estPorte(char c) { return c == 'k' || c == 'B' || c == 'f' || c == 's'; }

}  // namespace

// Both '#' and a space mean no room; any other character is one, stairs included.
bool Plan::salle(int i, int j) const {
    if (i < 0 || j < 0 || i >= nx || j >= ny) return false;
    const char c = lettre(*this, 2 * j, 2 * i);
    return c != '#' && c != ' ';
}

// 'e' answers for both directions, 'm' only for going up and 'd' only for going down.
bool Plan::escalier(int i, int j, bool monte) const {
    if (!salle(i, j)) return false;
    const char c = lettre(*this, 2 * j, 2 * i);
    return c == 'e' || c == (monte ? 'm' : 'd');
}

bool Plan::marqueEscaliers() const {
    for (int i = 0; i < nx; i++)
        for (int j = 0; j < ny; j++)
            if (escalier(i, j, true) || escalier(i, j, false)) return true;
    return false;
}

char Plan::murEst(int i, int j) const { return i + 1 < nx ? lettre(*this, 2 * j, 2 * i + 1) : ' '; }
char Plan::murSud(int i, int j) const { return j + 1 < ny ? lettre(*this, 2 * j + 1, 2 * i) : ' '; }

// The map is never changed once built, so the pointer stays good for the rest of the run.
const Plan* plan(int zone) {
    static const std::map<int, Plan> m = lesPlans();
    auto i = m.find(zone);
    return i == m.end() ? nullptr : &i->second;
}

// Returns the first fault found, or an empty string when the drawing fits. A zone of 3 by 2 rooms
// needs 3 lines of 5 characters.
std::string verifieDessin(const Plan& p) {
    const std::string z = "zone " + std::to_string(p.zone) + ": ";
    if ((int)p.lignes.size() != 2 * p.ny - 1)
        return z + std::to_string(p.lignes.size()) + " lines, the zone's " + std::to_string(p.ny) +
               " rows of rooms need " + std::to_string(2 * p.ny - 1);
    for (int l = 0; l < (int)p.lignes.size(); l++) {
        const std::string& s = p.lignes[l];
        if ((int)s.size() != 2 * p.nx - 1)
            return z + "line " + std::to_string(l) + " has " + std::to_string(s.size()) + " characters, not " +
                   std::to_string(2 * p.nx - 1);
        for (int c = 0; c < (int)s.size(); c++) {
            const char k = s[c];
            // A spot at odd line and odd column touches four room corners, so it holds no way:
            // only a space or '+'.
            const bool salle = l % 2 == 0 && c % 2 == 0, entre = l % 2 == 1 && c % 2 == 1;
            const bool ok = salle                    ? k != ' '
                            : entre                  ? k == ' ' || k == '+'
                            : l % 2 == 0 ? k == ' ' || k == '-' || k == '=' || estPorte(k)
                                         : k == ' ' || k == '|' || k == '=' || k == 'w' || estPorte(k);
            if (!ok)
                return z + "line " + std::to_string(l) + " column " + std::to_string(c) + ": '" + std::string(1, k) +
                       "' means nothing there";
        }
    }
    // A wall only between two rooms.
    for (int i = 0; i < p.nx; i++)
        for (int j = 0; j < p.ny; j++) {
            if (p.murEst(i, j) != ' ' && !(p.salle(i, j) && p.salle(i + 1, j)))
                return z + "a way east of room (" + std::to_string(i) + ", " + std::to_string(j) + ") with no room on a side";
            if (p.murSud(i, j) != ' ' && !(p.salle(i, j) && p.salle(i, j + 1)))
                return z + "a way south of room (" + std::to_string(i) + ", " + std::to_string(j) + ") with no room on a side";
        }
    return "";
}

// The room named is the one south of an 'H' border or east of a 'V' one, since the passage's cell
// is divided down to its room.
Frontiere frontiere(const niveau::Passage& p) {
    using namespace cellules;
    const bool h = p.type == niveau::passagePorteH || p.type == niveau::passageFissureH;
    return {h ? 'H' : 'V', p.c / colonnesSalle, p.r / lignesSalle};
}

char marque(const Plan& p, const Frontiere& f) {
    // Steps back to the room north or west, whose south or east side is this border.
    return f.sens == 'H' ? p.murSud(f.i, f.j - 1) : p.murEst(f.i - 1, f.j);
}

const donjons::Plan* etage(int zone, int i, int j) {
    for (const donjons::Plan& e : donjons::plans())
        if (e.zone == zone && i >= e.c0Dessin() && i < e.c0Dessin() + e.colonnes && j >= e.r0Dessin() &&
            j < e.r0Dessin() + e.lignes)
            return &e;
    // Zones 25 and 28 give each floor a block of rooms, and the page may
    // leave rooms of a block out (zone 25's arena and the rooms round it):
    // they stand on the block's floor all the same.
    if ((zone == 25 || zone == 28) && i >= 0 && j >= 0) {
        // With blocks of 4, room (5, 1) gives 2 - 1 - 0 = floor 1, and room (1, 5) gives 2 - 0 - 2
        // = floor 0.
        const int bloc = zone == 25 ? 4 : 5;
        return donjons::plan(zone, 2 - i / bloc - 2 * (j / bloc));
    }
    return nullptr;
}

// Keys are direction, column and row as frontiere() gives them; esquisse() must build the same
// keys to find its doors.
std::map<std::vector<int>, char> portesDesLignes(int z) {
    auto cle = [](const Frontiere& f) { return std::vector<int>{f.sens, f.i, f.j}; };
    // Several tables may name the same border: the higher rank wins whatever the order of the
    // calls, so a locked door replaces the plain 's' of a closed passage.
    auto rang = [](char c) { return c == 'B' ? 3 : c == 'k' ? 2 : c == 'f' ? 1 : 0; };
    std::map<std::vector<int>, char> m;
    auto met = [&](const niveau::Passage& p, char c) {
        // A new key starts as a null character, which lets the first mark in even at rank 0.
        char& k = m[cle(frontiere(p))];
        if (!k || rang(c) > rang(k)) k = c;
    };
    for (const niveau::Passage& p : niveau::passagesFermes(z)) met(p, 's');
    for (const niveau::FissureNiveau& f : niveau::fissures())
        if (f.zone == z && f.genre != niveau::Fissure::sol) {
            const bool cote = f.genre == niveau::Fissure::gauche || f.genre == niveau::Fissure::droite;
            met({f.ancre.c, f.ancre.r, cote ? niveau::passageFissureV : niveau::passageFissureH}, 'f');
        }
    for (const niveau::PorteVerrouillee& p : niveau::portesVerrouillees())
        if (p.zone == z) {
            const bool cote = p.genre == niveau::Verrou::gauche || p.genre == niveau::Verrou::droite;
            met({p.ancre.c, p.ancre.r, cote ? niveau::passagePorteV : niveau::passagePorteH},
                p.genre == niveau::Verrou::boss ? 'B' : 'k');
        }
    return m;
}

std::vector<std::string> esquisse(int z) {
    Plan p;
    p.zone = z;
    p.nx = cellules::tailleZone(z).largeur / 320;
    p.ny = cellules::tailleZone(z).hauteur / 240;
    if (p.nx <= 0 || p.ny <= 0) return {};
    p.lignes.assign(2 * p.ny - 1, std::string(2 * p.nx - 1, ' '));
    // Rooms go in first, because the loop below asks salle(), which reads these letters.
    for (int i = 0; i < p.nx; i++)
        for (int j = 0; j < p.ny; j++) p.lignes[2 * j][2 * i] = etage(z, i, j) ? 'o' : '#';
    const std::map<std::vector<int>, char> m = portesDesLignes(z);
    for (int i = 0; i < p.nx; i++)
        for (int j = 0; j < p.ny; j++) {
            if (!p.salle(i, j)) continue;
            const regions::Rect a = regions::salleDe(z, 320 * i, 240 * j);
            // Looking only east and south meets each border once, from its west or north room.
            for (bool est : {true, false}) {
                const int i2 = est ? i + 1 : i, j2 = est ? j : j + 1;
                // Neighbours on different floors touch on the page only, so their border stays
                // blank.
                if (!p.salle(i2, j2) || etage(z, i, j) != etage(z, i2, j2)) continue;
                const regions::Rect b = regions::salleDe(z, 320 * i2, 240 * j2);
                // Two rooms belong to one large area when it is bigger than a single 320 by 240
                // screen and both give the same top-left corner.
                const bool aire = (a.d - a.g > 320 || a.b - a.h > 240) && a.g == b.g && a.h == b.h;
                auto k = m.find(est ? std::vector<int>{'V', i2, j2} : std::vector<int>{'H', i2, j2});
                char c = est ? '-' : '|';
                // Inside one area '=' wins over any door found on that border.
                if (aire) c = '=';
                else if (k != m.end()) c = k->second;
                (est ? p.lignes[2 * j][2 * i + 1] : p.lignes[2 * j + 1][2 * i]) = c;
            }
        }
    return p.lignes;
}

}  // namespace plans
