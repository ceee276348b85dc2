#include "Vol.h"

namespace vol {

bool mur(int code) { return code == murPlein || code == murAgrippe; }

namespace {
// Going up or left, the first three ledge codes lower the level and the
// last three raise it; going down or right, the other way round.
int pente(int code, int a, int b, int c, int d, int e, int f) {
    if (code == a || code == b || code == c) return -1;
    if (code == d || code == e || code == f) return 1;
    return 0;
}
}  // namespace

int variation(int code, int dx, int dy) {
    int v = 0;
    if (dy != 0) v += (dy < 0 ? 1 : -1) * pente(code, 3, 7, 8, 4, 9, 10);
    if (dx != 0) v += (dx < 0 ? 1 : -1) * pente(code, 5, 7, 9, 6, 8, 10);
    return v;
}

}  // namespace vol
