// The placeholder zone maps: the text of data/map/carte<zone>.map, laid out
// from the shared cell tables so the maps agree with the game's rules.
#ifndef CARTESGENEREES_H
#define CARTESGENEREES_H

#include <string>

// "" for a zone outside 1..71.
std::string carteGeneree(int zone);

#endif
