// The placeholder zone maps: the text of data/map/carte<zone>.map, laid out
// from the shared cell tables and the exit tables, so the maps agree with the
// game's rules: edges, entrances, doorways and stairs stand where the rows
// read them.
#ifndef CARTESGENEREES_H
#define CARTESGENEREES_H

#include <string>

// "" for a zone outside 1..71.
std::string carteGeneree(int zone);

#endif
