// What flying things (the hero's projectiles, the enemies' shots) read of the
// wall grid: which codes stop them at ground level, and how ledges change
// their flight level.
#ifndef VOL_H
#define VOL_H

namespace vol {

const int murPlein = 1;
const int murAgrippe = 11;

// A full wall or a grab post: stops what flies at ground level.
bool mur(int code);

// Change of flight level for a step of signs (dx, dy) whose point lies on
// that wall code; a diagonal step adds both components.
int variation(int code, int dx, int dy);

}  // namespace vol

#endif
