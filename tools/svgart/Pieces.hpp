#pragma once

// Small drawing pieces shared by several pictures.

#include "Canvas.hpp"
#include "Palette.hpp"

namespace zm::art {

/// A rectangle in art units.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    Box grown(double by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
};

/// outer with its corners rounded by r, and hole (inside it) left open, so that what is drawn under the
/// picture shows through. r must not exceed the frame's width on any side of the hole.
void frameAround(Canvas& c, Box outer, double r, Box hole, Color fill);

/// The 120 x 120 box of a room: ink frame, wall, ceiling trim and floor, all inside the box.
void roomShell(Canvas& c, Color wall, Color trim, Color floor);
/// A framed window with a glint.
void window(Canvas& c, double x, double y, double w, double h, Color glass, Color frame);
/// n gold stars in a row centred on (cx, cy).
void starRow(Canvas& c, double cx, double cy, int n, double r);
/// A red cross on a white disc.
void crossBadge(Canvas& c, double cx, double cy, double r, Color cross, Color disc);
/// A round mine with a spike row; open shows a red light.
void mine(Canvas& c, double cx, double cy, double r, Color body, bool open);
/// A bullet pointing up (-y), centred on (cx, cy).
void bullet(Canvas& c, double cx, double cy, double len, Color body);
/// Snowflake of three crossed bars.
void snowflake(Canvas& c, double cx, double cy, double r, Color color);
/// A bomb with a fuse and spark.
void roundBomb(Canvas& c, double cx, double cy, double r);
/// Hazard stripes across a band.
void hazard(Canvas& c, double x, double y, double w, double h);
/// The hotel's owner: portly, top hat, moustache. mood 0 happy, 1 scheming, 2 angry, 3 beaten.
void owner(Canvas& c, double x, double footY, double scale, int mood);
/// A gull in flight centred on (cx, cy), wings at angle 0..1.
void gull(Canvas& c, double cx, double cy, double scale, double wing, bool angry);
/// A fluffy cloud of circles inside the box.
void cloudPuff(Canvas& c, double x, double y, double w, double h, Color fill, double s);

} // namespace zm::art
