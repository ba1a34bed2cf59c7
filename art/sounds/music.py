"""The two themes. Each is a list of eight-bar sections: chords, and the tune over them."""
from kit.sound.instruments import bubble, celesta, electric_piano, flute, harp, marimba, vibraphone, wood_block
from sounds.band import Band

_OPENING_CHORDS = "Fmaj7 | Dm9 | Gm7 | C9 | "
_OPENING_TUNE = "r A4 C5 E5:3 D5 C5 | A4:6 r:2 | r Bb4 D5 F5:3 E5 D5 | G4:6 r:2 | "
MENU = (
    (_OPENING_CHORDS + "Am7 | D7 | Gm7 | C9",
     _OPENING_TUNE + "r C5 E5 G5:3 E5 C5 | F#5:3 D5:3 C5:2 | Bb4:2 D5 A5:3 G5:2 | E5:5 r:3"),
    (_OPENING_CHORDS + "Am7 Dm7 | Gm7 C9 | F6 | Cm7 F9",
     _OPENING_TUNE + "r E5 G5 A5:3 F5:2 | D5:2 F5:2 E5:2 G5:2 | F5:6 r:2 | r:5 A4 C5 Eb5"),
    ("Bbmaj7 | Bbm6 | Am7 | Dm7 | G9 | G9 | Gm7 | C9",
     "D5:3 F5:3 A5:2 | G5:4 F5:2 Db5:2 | C5:3 E5:3 G5:2 | F5:4 E5 D5:3 | "
     "B4:3 D5:3 F5:2 | E5:3 D5:3 r:2 | Bb4:2 D5:2 F5:2 A5:2 | G5:5 r:3"),
    (_OPENING_CHORDS + "Bbmaj7 Bbm6 | Am7 Dm7 | Gm7 C9 | F6 C7sus",
     _OPENING_TUNE + "r D5 F5 A5 G5:2 F5:2 | E5:2 C5:2 A5:2 F5:2 | D5:2 Bb4:2 A4:2 G4:2 | F4:4 r:4"),
)
# Fills the rests at the ends of the tune's phrases.
MENU_ANSWER = "r:8 | r:3 A5 C6 D6 A5:2 | r:8 | r:3 G5 Bb5 D6 C6:2 | r:8 | r:8 | r:8 | r:2 A5 C6 F6:2 C6:2"

GAMEPLAY = (
    ("C6 | Em7 | Fmaj7 | G6 | Am7 | Em7 | Dm7 | G7sus G7",
     "E5:2 G5 E5 D5:2 C5:2 | B4:4 G4:2 r:2 | A4:2 C5 E5:3 C5:2 | D5:6 r:2 | "
     "E5:2 G5 E5 A5:2 G5:2 | E5:4 B4:2 r:2 | A4 C5 F5:2 E5:2 C5:2 | D5:5 r:3"),
    ("Fmaj7 | G6 | Em7 | Am7 | Dm7 | Em7 | Fmaj7 | Fm6",
     "r:2 A5:2 G5:2 E5:2 | G5:3 D5:4 r | r:2 G5:2 E5:2 D5:2 | E5:3 C5:4 r | "
     "r:2 F5:2 E5:2 D5:2 | G5:4 B4:3 r | A4:2 C5:2 E5:2 G5:2 | F5:3 D5:3 r:2"),
    ("Cmaj7 | Am7 | Fmaj7 | Em7 A7 | Dm7 | G7sus G7 | C6 | Dm7 G7sus",
     "E5:6 r:2 | r:4 G5 E5 C5:2 | A4:6 r:2 | r:4 E5 G5 C#5:2 | D5:6 r:2 | r:2 F5 D5 B4:2 D5:2 | C5:6 r:2 | r:8"),
)


def _soft_kick(_seed):
    return bubble(150, 66, 0.2)


def main_menu():
    """A bossa nova in F: tune, tune with an answer, a flute bridge, and both together."""
    band = Band(120, len(MENU))
    comping = ((0, 2), (3, 2), (6, 1.5), (8, 1), (10, 1.5), (13, 2.5))
    walk = ((0, 2.6, 0), (3, 0.7, 0), (4, 2.8, 7), (8, 2.6, 0), (11, 0.7, 0), (12, 2.6, 7), (15, 0.7, 7))
    for section, (chords, tune) in enumerate(MENU):
        bridge = section == 2
        band.melody(section, tune, flute if bridge else vibraphone, -4 if bridge else 0, 0.1)
        band.bass(section, chords, walk, -6)
        band.shaker(section, "XxxX", -25)
        if bridge:
            band.arpeggio(section, chords, harp,
                          [(step, 3, (0, 1, 2, 3, 2, 1, 3, 2)[step % 8]) for step in range(16)], -7, -0.35)
        else:
            band.chords(section, chords, electric_piano, comping, -12.5)
        if section > 0:
            band.held(section, chords, -20 if bridge else -25)
        if section % 2:
            band.drum(section, "X..x..X...x..X..", lambda _: wood_block(1100), -17, -0.4)
            band.drum(section, "X...x...", _soft_kick, -10)
    band.melody(1, MENU_ANSWER.rpartition("|")[0], celesta, -9, -0.4)
    band.melody(3, MENU_ANSWER, celesta, -9, -0.4)
    band.melody(3, MENU[3][1], flute, -13, -0.2)
    return band.recording(wet=0.3)


def gameplay():
    """An easy shuffle in C that leaves room for the tools: tune, flute, and a near-empty third section to rest in."""
    band = Band(90, len(GAMEPLAY), swing=0.2)
    picking = [(start, 2, voice) for start, voice in
               ((0, 0), (1, 2), (3, 1), (4, 3), (6, 2), (8, 0), (9, 2), (11, 3), (12, 1), (14, 2), (15, 1))]
    walk = ((0, 2.5, 0), (3, 0.6, 0), (4, 2.5, 7), (8, 3, 0), (12, 1.6, 7), (14, 1.4, 0))
    leads = ((celesta, -1), (flute, -6), (vibraphone, -3))
    for section, (chords, tune) in enumerate(GAMEPLAY):
        band.melody(section, tune, *leads[section], 0.15)
        band.arpeggio(section, chords, harp if section == 1 else marimba, picking, -6, -0.35)
        band.bass(section, chords, walk, -7)
        band.shaker(section, "XxXx", -27)
        band.held(section, chords, -21 if section == 1 else -25)
        if section != 1:
            band.chords(section, chords, electric_piano, ((2, 0.8), (6, 0.8), (10, 0.8), (13, 2)), -17, centre=62)
        if section < 2:
            band.drum(section, "X..xX...", _soft_kick, -12)
            band.drum(section, "..x...X.", lambda _: wood_block(880), -18, 0.3)
    return band.recording(wet=0.32)
