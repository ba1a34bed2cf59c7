"""Sound effects. Their notes keep to C, D, E, G and A, which the keys of both themes share."""
import numpy as np

from kit.sound.instruments import (bubble, celesta, electric_piano, harp, marimba, struck, tick, vibraphone, whoosh,
                                   wood_block)
from kit.sound.mix import add_wrapped, echoes, in_room, sequence
from kit.sound.notes import hertz
from kit.sound.signal import clock, hiss

# Loudness in LUFS, by how often a sound is heard: the more often, the softer.
REPEATED, TAP, EVENT, FANFARE = -24, -22, -19, -17


def _effect(name, level, wet, *layers):
    """`wet` is the share of reverberation; a layer is a start time and a sound."""
    return name, level, in_room(sequence(*layers), wet, seconds=0.4 + 2.5 * wet)


def _run(instrument, names, step, swell=1.0):
    """Notes `step` seconds apart; the last is `swell` times as strong as the first."""
    names = names.split()
    return sequence(*((index * step, instrument(hertz(name)) * strength)
                      for index, (name, strength) in enumerate(zip(names, np.linspace(1, swell, len(names))))))


def _chord(names, seconds, instrument=electric_piano):
    return _run(lambda frequency: instrument(frequency, seconds), names, 0.012) / len(names.split())


def _glitter():
    return _run(lambda frequency: celesta(frequency, 0.2), "E7 A6 D7 G6 C7 E7", 0.06, 0.25) * 0.16


def _coin(frequency):
    return struck(frequency, 0.25, ((1, 1, 0.09), (1.006, 0.4, 0.12), (2.76, 0.25, 0.04), (4.1, 0.08, 0.02)), 0.001)


def _interface():
    yield _effect("ui_tap_positive", TAP, 0.06,
                  (0, bubble(480, hertz("G5"), 0.1)),
                  (0, wood_block(1500) * 0.15))
    yield _effect("ui_tap_negative", TAP, 0.06,
                  (0, bubble(560, hertz("A4"), 0.1)),
                  (0.09, bubble(430, hertz("E4"), 0.16)))
    yield _effect("ui_tap_purchase", TAP, 0.12,
                  (0, bubble(440, 660, 0.08)),
                  (0.03, _run(_coin, "G6 C7", 0.07) * 0.5))
    yield _effect("arrow_button", TAP, 0.06,
                  (0, marimba(hertz("D5"), 0.03)),
                  (0, whoosh(900, 2400, 0.13) * 0.2))
    yield _effect("gold_spend", TAP, 0.15,
                  (0, _run(_coin, "C7 G6 A6 E6 G6 D6", 0.048, 0.45)))
    yield _effect("cam_transition", TAP, 0.2,
                  (0, whoosh(350, 1900, 0.6)),
                  (0.2, _run(harp, "G4 D5", 0.09) * 0.2))


def _tools():
    blades = struck(2900, 0.06, ((1, 1, 0.018), (1.47, 0.6, 0.014), (2.1, 0.3, 0.01)), 0.001, 0.03)
    yield _effect("scissor_snip", REPEATED, 0.05,
                  (0, whoosh(2400, 5200, 0.075)),
                  (0.055, blades * 0.5),
                  (0.055, tick(2200, 0.03) * 0.4),
                  (0.055, wood_block(760) * 0.6))
    yield _effect("hair_path_attached", REPEATED, 0.06,
                  (0, bubble(380, hertz("E5"), 0.08)),
                  (0, whoosh(3200, 1500, 0.12) * 0.22))
    yield _effect("k_tip_attached", REPEATED, 0.06,
                  (0, wood_block(1250) * 0.6),
                  (0.03, bubble(620, hertz("A5"), 0.09)),
                  (0.02, tick(4200, 0.14, attack=0.02) * 0.12))
    yield _effect("color_trigger", TAP, 0.15,
                  (0, tick(3000, 0.32, attack=0.04) * 0.3),
                  (0, bubble(300, hertz("C5"), 0.13)),
                  (0.07, bubble(450, hertz("G5"), 0.12) * 0.6),
                  (0.13, celesta(hertz("E6"), 0.1) * 0.2))
    yield _effect("hair_reveal", EVENT, 0.35,
                  (0, whoosh(700, 3600, 0.7) * 0.45),
                  (0.42, _glitter()),
                  (0, _run(harp, "C4 E4 G4 A4 C5 D5 E5 G5 A5 C6", 0.044, 1.5) * 0.6))


def _rewards():
    yield _effect("customer_request_matched", EVENT, 0.25,
                  (0, _run(celesta, "G5 C6 E6", 0.08, 1.2)),
                  (0, marimba(hertz("C5")) * 0.6))
    yield _effect("star_appear", EVENT, 0.25,
                  (0, bubble(330, hertz("G5"), 0.12)),
                  (0.03, _run(celesta, "C6 G6", 0.03, 0.6) * 0.7),
                  (0.08, _glitter() * 0.7))
    yield _effect("name_changed", EVENT, 0.22,
                  (0, _run(marimba, "E5 G5 D5", 0.09)),
                  (0.27, _chord("C5 G5 C6", 0.5, celesta) * 1.6))
    yield _effect("next_customer", EVENT, 0.3,
                  (0, _chord("G5 E6", 0.5, celesta)),
                  (0.24, _chord("E5 C6", 0.9, celesta)))
    yield _effect("progress_filled", EVENT, 0.25,
                  (0, _run(marimba, "C5 D5 E5 G5 A5", 0.05, 1.3) * 0.6),
                  (0.26, celesta(hertz("C6"))))
    knocks = sequence(*((0.1 * index, wood_block(frequency)) for index, frequency in enumerate((520, 590, 660))))
    yield _effect("upgrade_started", EVENT, 0.2,
                  (0, knocks * 1.2),
                  (0.3, _run(celesta, "E5 A5 D6", 0.06) * 0.5),
                  (0.4, _glitter()))


def _fanfares():
    yield _effect("stage_win", FANFARE, 0.3,
                  (0, _run(marimba, "G4 C5 E5 G5", 0.11, 1.2)),
                  (0.5, _chord("C5 A5", 0.1, marimba) * 1.6),
                  (0.66, _chord("D5 G5", 0.1, marimba) * 1.6),
                  (0.84, _chord("C3 G3 E4 A4 D5", 1.2) * 1.8),
                  (0.84, _chord("E5 G5 C6", 1.1, vibraphone) * 1.6),
                  (0.95, _glitter() * 1.4))
    yield _effect("stage_fail", EVENT, 0.28,
                  (0, _run(lambda frequency: vibraphone(frequency, 0.1), "E5 D5 C5", 0.22, 0.8)),
                  (0.7, vibraphone(hertz("A4"), 0.8) * 0.8),
                  (0.7, _chord("A3 C4 E4", 0.9)))
    yield _effect("step_unlocked", FANFARE, 0.35,
                  (0, _run(harp, "G4 A4 C5 D5 E5 G5", 0.04, 1.4) * 0.6),
                  (0.26, _chord("C4 G4 D5 E5", 1.0)),
                  (0.26, _run(celesta, "C6 E6 G6", 0.09, 0.7) * 0.7),
                  (0.5, _glitter()))
    yield _effect("lock_burst", FANFARE, 0.3,
                  (0, wood_block(1400)),
                  (0.07, wood_block(950)),
                  (0.15, bubble(420, 130, 0.22) * 1.3),
                  (0.15, tick(1800, 0.4, attack=0.006) * 0.25),
                  (0.18, _run(celesta, "C5 G5 D6 E6", 0.045, 0.7) * 0.6),
                  (0.34, _glitter() * 1.3))


def one_shots():
    """Yields (name, loudness, sound)."""
    for family in (_interface, _tools, _rewards, _fanfares):
        yield from family()


def braiding_formation():
    """Strands swishing over each other, left and right, with a soft pluck at each crossing."""
    crossings = "C5 G4 D5 G4 E5 A4 D5 G4 C5 A4 E5 G4".split()
    pace = 0.25
    loop = hiss(pace * len(crossings), 1700, 1.0, 1) * 0.035
    for index, name in enumerate(crossings):
        sweep = (1100, 2700) if index % 2 else (2500, 1000)
        add_wrapped(loop, index * pace, whoosh(*sweep, 0.3, index) * 0.5)
        add_wrapped(loop, index * pace + 0.1, harp(hertz(name), 0.1) * 0.22)
    return loop + 0.15 * echoes(loop, 0.7)


def bangs_pull():
    """Hair sliding through a comb: a silky rustle that breathes, over the flutter of the teeth."""
    seconds, teeth = 3.0, 54
    turn = 2 * np.pi * clock(seconds) / seconds
    loop = (hiss(seconds, 1300, 0.8, 2) * (1 + 0.25 * np.sin(2 * turn)) + hiss(seconds, 3000, 0.6, 3)
            * (0.5 + 0.2 * np.sin(3 * turn)))
    for tooth in range(teeth):
        sway = np.sin(4 * np.pi * tooth / teeth)
        add_wrapped(loop, (tooth + 0.2) * seconds / teeth, bubble(520, 700 + 90 * sway, 0.045) * (2.6 + 0.6 * sway))
    return loop + 0.15 * echoes(loop, 0.7)
