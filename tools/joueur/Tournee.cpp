#include "Tournee.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>

#include "Coffres.h"
#include "level/Coffres.h"
#include "Depart.h"
#include "Gestes.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Objet.h"
#include "Pnj.h"
#include "Partie.h"
#include "Releve.h"
#include "Route.h"
#include "Sorties.h"
#include "level/Donjons.h"
#include "level/Population.h"
#include "level/SallesBoss.h"

namespace joueur {

namespace {

const int prixDuJeu = 28, miseDuJeu = 10;
// How long one go for one thing may last, in frames.
const int dureeMax = 60000;

bool donjon(int zone) { return zone >= 15 && zone <= 28; }

std::string paire(int a, int b) { return "(" + std::to_string(a) + ", " + std::to_string(b) + ")"; }

// The big key of k's dungeon when a road step before `etape` went through
// its door: it is never spent, so the game the slot stands for holds it. Not
// for the chest it lies in, which would then show open.
std::vector<carto::Borne> cleTenue(int etape, const Chose& k) {
    const std::vector<carto::Etape>& r = carto::route();
    const carto::Borne cle = carto::cle(k.zone - 15, cleBoss);
    if (!donjon(k.zone)) return {};
    if (k.sorte == Chose::coffre)
        for (const coffres::Coffre& c : coffres::coffres(k.zone))
            if (c.c == k.a && c.r == k.b && c.texte == coffres::texteCleBoss) return {};
    for (int i = 0; i + 1 < etape && i < (int)r.size(); i++)
        for (const carto::Borne& b : r[i].verrous)
            if (b.champ == cle.champ && b.i == cle.i && b.j == cle.j) return {cle};
    return {};
}

// Where the ways into k's zone set the hero down, and the way he faces: into a
// dungeon or a house from its land, onto a land out of a door. A dungeon's
// ways are tried from the lowest (its front door) up; elsewhere the first.
std::vector<Depart> entrees(int etape, const Chose& k) {
    const int zone = k.zone;
    std::vector<Depart> v;
    for (const sorties::Sortie& s : sorties::table()) {
        if (s.cible != zone || s.zone == zone || s.genre == sorties::Genre::bord || (s.options & sorties::relatif))
            continue;
        // Into a dungeon from a land or a house (one lies under a house), else between a land and the rest.
        const bool versDedans = zone > 14;
        if (versDedans ? donjon(s.zone) || (!donjon(zone) && s.zone > 14) : s.zone <= 14) continue;
        v.push_back(Depart{etape, zone, s.a, s.b, versDedans ? nord : sud, false, cleTenue(etape, k)});
    }
    if (!donjon(zone)) v.resize(std::min<size_t>(v.size(), 1));
    std::stable_sort(v.begin(), v.end(), [](const Depart& a, const Depart& b) { return a.y > b.y; });
    return v;
}

bool tient(Jeu* j, const Chose& k) {
    if (k.sorte != Chose::coffre) return j->getJoueur()->getCoeur(k.coeur);
    return j->getZone() == k.zone && j->getMonde()->motifValue(16 * k.a, 16 * k.b) == coffreOuvert;
}

// The first and the last road rows played in that zone; -1 when none.
int premiereDansZone(int zone) {
    const std::vector<carto::Etape>& r = carto::route();
    for (size_t i = 0; i < r.size(); i++)
        if (r[i].zone == zone) return (int)i;
    return -1;
}
int derniereDansZone(int zone) {
    const std::vector<carto::Etape>& r = carto::route();
    int n = -1;
    for (size_t i = 0; i < r.size(); i++)
        if (r[i].zone == zone) n = (int)i;
    return n;
}

// The land where the way into `zone` lies.
int terreDe(int zone) {
    for (const sorties::Sortie& s : sorties::table())
        if (s.cible == zone && s.zone <= 14 && s.genre != sorties::Genre::bord) return s.zone;
    return 0;
}

// A land next to `terre` where enemies roam (what falls from them is money).
int terreAGibier(int terre) {
    for (const sorties::Sortie& s : sorties::table())
        if (s.zone == terre && s.genre == sorties::Genre::bord && s.cible > 0)
            for (const population::Ligne& l : population::lignesDehors())
                if (l.zone == s.cible && l.genre == population::Genre::ennemi) return s.cible;
    return 0;
}

// The chest game: the stake earned first if he has it not, paid to the
// keeper, then of the nine chests the one a copy of the game finds the prize
// in is opened (one in nine wins, as the generator draws it).
bool joueLeJeu(Manette& m) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    const int maison = zoneJeuCoffres, terre = terreDe(maison), gibier = terreAGibier(terre);
    if (h->getRubis() < miseDuJeu) {
        if (!gibier) {
            m.pourquoi = "no land with enemies near zone " + std::to_string(terre) + " to earn the stake in";
            return false;
        }
        Gestes g(m);
        if (!rejoins(m, gibier) || !g.gagne(miseDuJeu, terre) || !rejoins(m, maison)) return false;
    }
    Pnj* gardien = p.jeu()->getListePnjs() ? p.jeu()->getListePnjs()->getSuivant() : nullptr;
    if (!gardien || !m.auMieux([&m, gardien] { return m.parle(gardien->getId(), gardien->getX(), gardien->getY()); }))
        return false;
    const int gagnant = p.meilleur(
        9,
        [&m, h](Pilote&, int i, std::string&) {
            return m.coffre(coffreJeuX(i) / 16, coffreJeuY(i) / 16) && m.attendJeu() && h->getCoeur(prixDuJeu) ? 1.0
                                                                                                            : -1.0;
        },
        1.0);
    if (gagnant < 0) m.pourquoi = "no chest of the game held the prize";
    return gagnant >= 0;
}

}  // namespace

std::string Chose::nom() const {
    switch (sorte) {
        case coffre: return "chest zone " + std::to_string(zone) + " cell " + paire(a, b);
        case receptacle: return "heart container " + std::to_string(coeur) + " of dungeon zone " + std::to_string(zone);
        case quart: return "piece of heart " + std::to_string(coeur) + " in zone " + std::to_string(zone) + " at " + paire(a, b);
        case prix: return "piece of heart " + std::to_string(coeur) + ", the chest game's prize in zone " + std::to_string(zone);
    }
    return "";
}

std::vector<Chose> choses() {
    std::vector<Chose> v;
    const Releve r;
    for (const CoffreCarte& c : r.coffres()) v.push_back({Chose::coffre, c.zone, c.c, c.r, -1});
    // Each dungeon master leaves the container numbered after its dungeon.
    for (int n = 0; n <= 12; n++) v.push_back({Chose::receptacle, 15 + n, 0, 0, n});
    for (const population::Ligne& l : quartsDeCoeur()) v.push_back({Chose::quart, l.zone, l.x, l.y, l.arg});
    v.push_back({Chose::prix, zoneJeuCoffres, 0, 0, prixDuJeu});
    return v;
}

int etapeDeRoute(const Chose& k) {
    const std::vector<carto::Etape>& r = carto::route();
    for (size_t i = 0; i < r.size(); i++) {
        if (k.sorte == Chose::coffre) {
            if (r[i].action == carto::Action::coffre && r[i].zone == k.zone && r[i].x == k.a && r[i].y == k.b)
                return (int)i + 1;
            continue;
        }
        for (const carto::Borne& b : r[i].gains)
            if (b.champ == carto::Champ::coeur && b.i == k.coeur) return (int)i + 1;
    }
    return 0;
}

std::vector<int> departsPossibles(const Chose& k) {
    const std::vector<carto::Etape>& r = carto::route();
    const int fin = (int)r.size();
    // A dungeon's chests: once the road is done with it (its master beaten,
    // his keys held); else at the road's last step; else as the road first
    // comes in, the way its own leg goes (the hole puzzle before the big key).
    if (donjon(k.zone)) {
        const int apres = std::min(derniereDansZone(k.zone) + 2, fin), entree = premiereDansZone(k.zone) + 1;
        std::vector<int> v = apres < fin ? std::vector<int>{apres, fin} : std::vector<int>{fin};
        if (entree >= 1 && entree < apres) v.push_back(entree);
        return v;
    }
    // Elsewhere: every step from a new game on (an item, a tune, or the
    // story's progress may be what opens the way).
    std::vector<int> v;
    for (int n = 1; n <= fin; n++) v.push_back(n);
    return v;
}

namespace {

// The rooms beyond a teleporter the walk does not cross: the arena of zone
// 25 is reached only by the one above its entrance.
const niveau::Point* passeur(int zone) {
    return zone == niveau::zoneArene ? &niveau::teleporteurVersArene : nullptr;
}

// Whether k lies in a room that no floor of its dungeon's page shows (the
// arena of zone 25): then the teleporter is tried before the walk alone.
bool horsDesEtages(const Chose& k) {
    const int i = k.sorte == Chose::coffre ? k.a / 20 : k.a / 320, j = k.sorte == Chose::coffre ? k.b / 15 : k.b / 240;
    for (const donjons::Plan& p : donjons::plans())
        if (p.zone == k.zone && i >= p.c0 && i < p.c0 + p.colonnes && j >= p.r0 && j < p.r0 + p.lignes) return false;
    return true;
}

// To the teleporter, the way there opened, and onto it.
bool passe(Manette& m, const niveau::Point& t) {
    const int c = t.x / 16, r = t.y / 16;
    But b = aCoteDe(c, r, "the teleporter " + paire(c, r));
    b.vise = {t.x - 8, t.y + 24};
    return m.ouvreVers(b) && m.auMieux([&m, c, r] { return Gestes(m).teleporte(c, r); });
}

Tour unAller(const std::string& donnees, const Chose& k, const Depart& d, unsigned graine,
             const std::function<void(Pilote&)>& fin, const niveau::Point* tele) {
    Tour t;
    t.etape = d.etape;
    Pilote p(donnees, graine, [&d](Jeu* j, Joueur* h) { prepare(j, h, d); });
    p.nage = true;
    Manette m(p);
    m.journal = std::getenv("JOUEUR_JOURNAL") != nullptr;
    m.parInterrupteurs = true;
    m.finPas = p.frame() + dureeMax;
    if (k.sorte == Chose::coffre && p.monde()->motifValue(16 * k.a, 16 * k.b) != coffreFerme) {
        t.pourquoi = "no closed chest stands there in the slot (tile " +
                     std::to_string(p.monde()->motifValue(16 * k.a, 16 * k.b)) + ")";
        return t;
    }
    bool ok = !tele || passe(m, *tele);
    if (ok) {
        switch (k.sorte) {
            case Chose::coffre: ok = ouvreCoffre(m, k.zone, k.a, k.b, true); break;
            case Chose::quart: ok = prends(m, k.zone, objQuartCoeur, k.a, k.b); break;
            case Chose::prix: ok = joueLeJeu(m); break;
            case Chose::receptacle: m.pourquoi = "the sweep has no skill for it"; break;
        }
    }
    ok = ok && m.attendJeu() && tient(p.jeu(), k);
    t.atteint = ok;
    t.morts = p.heros()->getMort();
    t.frames = p.frame();
    t.script = p.texteScript();
    if (t.atteint && fin) fin(p);
    if (!t.atteint)
        t.pourquoi = (m.pourquoi.empty() ? std::string("not held at the end") : m.pourquoi) + " (stopped in zone " +
                     std::to_string(p.jeu()->getZone()) + " at " + paire(p.heros()->getX(), p.heros()->getY()) + ")";
    return t;
}

}  // namespace

Tour va(const std::string& donnees, const Chose& k, int etape, unsigned graine,
        const std::function<void(Pilote&)>& fin) {
    Tour premier;
    premier.etape = etape;
    premier.pourquoi = "no way into zone " + std::to_string(k.zone) + " is known";
    bool vu = false;
    for (const Depart& d : entrees(etape, k)) {
        // By the walk alone, and by the zone's teleporter when it has one
        // (first, for a room the floors' page leaves out).
        const niveau::Point* tele = passeur(k.zone);
        const bool dAbord = tele && horsDesEtages(k);
        Tour t = unAller(donnees, k, d, graine, fin, dAbord ? tele : nullptr);
        if (t.atteint) return t;
        if (tele) {
            const Tour u = unAller(donnees, k, d, graine, fin, dAbord ? nullptr : tele);
            if (u.atteint) return u;
        }
        // Why not by the front door is the reason given.
        if (!vu) premier = t;
        vu = true;
    }
    return premier;
}

int premierEssai(const Chose& k) {
    const std::vector<int> v = departsPossibles(k);
    return donjon(k.zone) ? v.front() : v.back();
}

Tour cherche(const std::string& donnees, const Chose& k, unsigned graine) {
    const std::vector<int> v = departsPossibles(k);
    if (donjon(k.zone)) {
        Tour t;
        for (int e : v)
            if ((t = va(donnees, k, e, graine)).atteint) break;
        return t;
    }
    Tour t = va(donnees, k, v.back(), graine);
    if (!t.atteint) return t;
    size_t bas = 0, haut = v.size() - 1;
    while (bas < haut) {
        const size_t milieu = (bas + haut) / 2;
        Tour u = va(donnees, k, v[milieu], graine);
        if (u.atteint) {
            t = u;
            haut = milieu;
        } else {
            bas = milieu + 1;
        }
    }
    return t;
}

std::string ligne(const Chose& k) {
    const int n = etapeDeRoute(k);
    if (!n) return "";
    return k.nom() + ": taken by the road, step " + std::to_string(n) + " (" + carto::route()[n - 1].nom + ")";
}

std::string ligne(const Chose& k, const Tour& t) {
    if (t.atteint)
        return k.nom() + ": reached from step " + std::to_string(t.etape) + "'s slot in " + std::to_string(t.frames) +
               " frames" + (t.morts ? ", after " + std::to_string(t.morts) + " game over" + (t.morts > 1 ? "s" : "") : "");
    return k.nom() + ": not reached from step " + std::to_string(t.etape) + "'s slot: " + t.pourquoi;
}

namespace {

// Whether the name holds one of the '|'-separated pieces of `seul` (any when empty).
bool choisie(const std::string& nom, const std::string& seul) {
    if (seul.empty()) return true;
    std::string::size_type debut = 0;
    for (;;) {
        const std::string::size_type fin = seul.find('|', debut);
        if (nom.find(seul.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut)) != std::string::npos)
            return true;
        if (fin == std::string::npos) return false;
        debut = fin + 1;
    }
}

}  // namespace

std::string tournee(const std::string& donnees, int ensemble, const std::string& seul, const std::string& atteints,
                    int etape, int minutes) {
    // What the kept whole game reached: its lines open with the same names.
    std::vector<std::string> vus;
    if (!atteints.empty()) {
        std::ifstream f(atteints);
        for (std::string l; std::getline(f, l);)
            if (l.size() > 8 && (l.compare(l.size() - 8, 8, ": opened") == 0 || l.compare(l.size() - 7, 7, ": taken") == 0))
                vus.push_back(l);
    }
    auto dansLaPartie = [&vus](const Chose& k) {
        for (const std::string& l : vus)
            if (l.compare(0, k.nom().size() + 1, k.nom() + (k.sorte == Chose::coffre ? " " : ":")) == 0) return true;
        return false;
    };
    std::vector<Chose> v;
    {
        const std::filesystem::path ici = std::filesystem::current_path();
        std::filesystem::current_path(donnees);
        v = choses();
        std::filesystem::current_path(ici);
    }
    std::vector<std::string> lignes(v.size());
    std::vector<size_t> aFaire;
    for (size_t i = 0; i < v.size(); i++) {
        if (!choisie(v[i].nom(), seul)) continue;
        lignes[i] = etape > 0 ? "" : ligne(v[i]);
        if (lignes[i].empty()) aFaire.push_back(i);
        else std::printf("%s\n", lignes[i].c_str());
    }
    std::fflush(stdout);
    // Each go runs in a child: a game of its own, its line sent back by a pipe.
    std::map<pid_t, std::pair<size_t, int>> enCours;
    std::map<pid_t, std::time_t> debuts;
    size_t suivant = 0;
    while (suivant < aFaire.size() || !enCours.empty()) {
        while (suivant < aFaire.size() && (int)enCours.size() < std::max(1, ensemble)) {
            const size_t i = aFaire[suivant++];
            int fd[2];
            if (pipe(fd) != 0) return "";
            const pid_t pid = fork();
            if (pid == 0) {
                close(fd[0]);
                const std::string l = ligne(v[i], etape > 0 ? va(donnees, v[i], etape) : cherche(donnees, v[i]));
                if (write(fd[1], l.data(), l.size()) < 0) _exit(1);
                _exit(0);
            }
            close(fd[1]);
            enCours[pid] = {i, fd[0]};
            debuts[pid] = std::time(nullptr);
        }
        // A go that outlasts the sweep's patience is stopped and said to be.
        int statut = 0;
        const pid_t fini = waitpid(-1, &statut, WNOHANG);
        if (fini <= 0) {
            sleep(1);
            for (const auto& c : enCours)
                if (std::time(nullptr) - debuts[c.first] > 60 * minutes) kill(c.first, SIGKILL);
            continue;
        }
        const auto e = enCours.find(fini);
        if (e == enCours.end()) continue;
        const bool tue = WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL;
        std::string l;
        char buf[4096];
        for (ssize_t n; (n = read(e->second.second, buf, sizeof buf)) > 0;) l.append(buf, (size_t)n);
        close(e->second.second);
        const size_t i = e->second.first;
        enCours.erase(e);
        if (l.empty())
            l = v[i].nom() + ": not reached from step " + std::to_string(premierEssai(v[i])) + "'s slot: " +
                (tue ? "the player still looked for it after " + std::to_string(minutes) + " minutes of the sweep's time"
                     : std::string("its go ended without a word"));
        lignes[i] = l;
        if (lignes[i].find(": not reached") != std::string::npos && dansLaPartie(v[i]))
            lignes[i] = v[i].nom() + ": reached by the kept whole game; " + lignes[i].substr(v[i].nom().size() + 2);
        std::printf("%s\n", lignes[i].c_str());
        std::fflush(stdout);
    }
    std::string s = "# Every chest of the maps, heart container and piece of heart: taken by the road, or\n"
                    "# reached by the player through the keys from the save slot of a road step, or why not.\n";
    for (const std::string& l : lignes)
        if (!l.empty()) s += l + "\n";
    return s;
}

}  // namespace joueur
