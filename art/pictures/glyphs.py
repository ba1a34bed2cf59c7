"""White symbols, to be tinted. Each is drawn about the origin and keeps within 30 units of it."""
from kit.svg import Definition, circle, ellipse, group, line, mirrored, path, place, plump, rect, without
from pictures import hair
from pictures.picture import centred
from pictures.shapes import BOW_LOOP, BOW_TAIL, CHECK, DROP, around, sparkle

SOLID, HOLE = "#fff", "#000"


def _crossed_out(glyph):
    slash = "M-22,-22 L22,22"
    return without(glyph, line(slash, HOLE, 13)) + line(slash, SOLID, 6)


def _commands():
    arrow = line("M-7,-19 L12,0 L-7,19", SOLID, 11)
    retry = line("M19,7 A20,20 0 1 1 12,-15", SOLID, 9) + plump("M22,-24 V-7 H5Z", SOLID, 5)
    teeth = around(rect(-6.5, -28, 13, 14, 4), 8)
    folds = line("M-9,-26 V22 M9,-22 V26", HOLE, 3)
    shackle = line("M-12,-4 V-12 A12,12 0 0 1 12,-12 V-4", SOLID, 7)
    house = plump("M0,-23 L25,0 H18 V22 H-18 V0 H-25Z", SOLID, 6)
    return {
        "check": line(CHECK, SOLID, 12),
        "cross": line("M-16,-16 L16,16 M16,-16 L-16,16", SOLID, 12),
        "play": plump("M-12,-19 L20,0 L-12,19Z", SOLID, 10),
        "retry": retry,
        "undo": group(retry, transform="scale(-1 1)"),
        "arrow_right": arrow,
        "arrow_left": place(arrow, turn=180),
        "arrow_up": place(arrow, turn=-90),
        "arrow_down": place(arrow, turn=90),
        "gear": without(circle(0, 0, 21) + teeth, circle(0, 0, 9, HOLE)),
        "map": without(plump("M-25,-15 L-9,-21 L9,-15 L25,-21 V15 L9,21 L-9,15 L-25,21Z", SOLID, 5), folds),
        "lock": without(shackle + rect(-21, -6, 42, 33, 8), circle(0, 7, 5, HOLE) + line("M0,8 V17", HOLE, 4.5)),
        "home": without(house, rect(-6.5, 6, 13, 26, 6, HOLE)),
    }


def _settings():
    meridians = line("M-24,-8 H24 M-24,8 H24 M0,-25 C-16,-12 -16,12 0,25 C16,12 16,-12 0,-25", SOLID, 3.6)
    switches = {
        "music": (line("M-8,16 V-16 M20,11 V-22", SOLID, 5.5) + plump("M-8,-17 L20,-23 V-15 L-8,-9Z", SOLID, 5.5)
                  + ellipse(-15, 17, 10, 8, turn=-20) + ellipse(13, 12, 10, 8, turn=-20)),
        "sound": (plump("M-24,-7 H-15 L-2,-19 V19 L-15,7 H-24Z", SOLID, 6)
                  + line("M9,-8 Q15,0 9,8 M17,-17 Q31,0 17,17", SOLID, 5.5)),
        "vibration": (without(rect(-14, -25, 28, 50, 7), rect(-9, -18, 18, 31, 2.5, HOLE) + circle(0, 19, 2.4, HOLE))
                      + mirrored(line("M21,-14 L26,-7 L21,0 L26,7 L21,14", SOLID, 4))),
    }
    return {**switches, **{f"{name}_off": _crossed_out(glyph) for name, glyph in switches.items()},
            "globe": circle(0, 0, 25, "none", stroke=SOLID, stroke_width=5) + meridians}


def _parted(lock):
    """A lock for a mask: white, with a black gap around it."""
    return line(lock.outline, HOLE, 5) + plump(lock.outline, SOLID, 0.6)


def _stencil(markup):
    """Turns white-on-black markup into white on nothing."""
    return group(rect(-32, -32, 64, 64), mask=Definition("mask", markup))


def _mini_games():
    weft = "".join(_parted(hair.Lock(hair.wave(x, -17, length, 3, drift), 15, root=0.85, belly=0.35))
                   for x, length, drift in ((-14, 42, -4), (14, 42, 4), (0, 46, 0)))
    bob = path("M0,-28 C19,-28 27,-13 27,4 C27,14 29,20 23,24 H-23 C-29,20 -27,14 -27,4 C-27,-13 -19,-28 0,-28Z")
    face = path("M-18,0 H-11 L-8,-12 L-6,0 H6 L8,-12 L11,0 H18 C19,14 15,20 13,26 H-13 C-15,20 -19,14 -18,0Z", HOLE)
    chin = without(path("M-14.5,3.5 H14.5 C15,19 8,28 0,28 C-8,28 -15,19 -14.5,3.5Z"),
                   mirrored(circle(6.5, 11, 2.6, HOLE)) + line("M-4,19 Q0,23 4,19", HOLE, 2.2))
    blade = (circle(-13, 17, 8, "none", stroke=SOLID, stroke_width=5.5)
             + plump("M-10,9 L15,-27 C16,-16 8,-3 -6,11Z", SOLID, 2.5))
    strand = "".join(_parted(hair.Lock(hair.wave(0, -11, length, 2.5, drift), 13, root=0.4))
                     for length, drift in ((38, -13), (38, 13), (43, 0)))
    plait = "".join(ellipse(side * 6, y, 7.4, 13, SOLID, side * 36, stroke=HOLE, stroke_width=2.4)
                    for side, y in ((1, -20), (-1, -13), (1, -6), (-1, 1), (1, 7)))
    tuft = plump("M0,16 C9,21 10,26 8,30 L3,27 L0,31 L-3,27 L-8,30 C-10,26 -9,21 0,16Z", SOLID, 1)
    tie = rect(-8, 13, 16, 7.5, 3.5, SOLID, stroke=HOLE, stroke_width=2)
    knot = circle(0, -3, 7, SOLID, stroke=HOLE, stroke_width=2.5)
    gem = without(plump("M-13,-13 H13 L23,-1 L0,25 L-23,-1Z", SOLID, 4),
                  line("M-26,-1 H26 M-5,-16 L-9,-1 L0,25 L9,-1 L5,-16", HOLE, 2.2))
    return {
        "extension": _stencil(weft) + rect(-24, -28, 48, 9, 4.5),
        "bangs": without(bob, face) + chin,
        "cutting": without(mirrored(blade), circle(0, 0, 2, HOLE)),
        "ktip": place(_stencil(strand) + rect(-5.5, -31, 11, 18, 5), turn=22),
        "coloring": without(path(DROP), line("M-11,8 A11,11 0 0 0 -2,19", HOLE, 4)),
        "braiding": place(_stencil(plait + tuft + tie), turn=24),
        "accessory": _stencil(mirrored(plump(BOW_TAIL, SOLID, 1) + line(BOW_LOOP, HOLE, 4) + path(BOW_LOOP, SOLID))
                              + knot),
        "customization": place(gem, -2, 2) + sparkle(21, -20, 10),
    }


def pictures():
    for name, glyph in {**_commands(), **_settings()}.items():
        yield centred(f"icons/{name}", 64, group(glyph, fill=SOLID))
    for name, glyph in _mini_games().items():
        yield centred(f"icons/game_{name}", 64, group(glyph, fill=SOLID))
