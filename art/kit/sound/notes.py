"""Note names, chord symbols and melodies written as text. Pitches are MIDI numbers: middle C, "C4", is 60."""
import re
from itertools import pairwise

import numpy as np

_LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
# Semitones above the root that the accompaniment plays; the bass has the root anyway.
_QUALITIES = {"maj7": (4, 7, 11, 14), "6": (4, 7, 9, 14), "7": (0, 4, 7, 10), "9": (4, 7, 10, 14),
              "7sus": (0, 5, 7, 10),
              "m7": (0, 3, 7, 10), "m9": (3, 7, 10, 14), "m6": (0, 3, 7, 9)}
EIGHTHS_IN_BAR = 8


def _split(symbol):
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", symbol).groups()
    return _LETTERS[letter] + _ACCIDENTALS[accidental], rest


def pitch(name):
    step, octave = _split(name)
    return step + 12 * (int(octave) + 1)


def hertz(note):
    """The frequency of a pitch or of a note name."""
    return 440 * 2 ** (((pitch(note) if isinstance(note, str) else note) - 69) / 12)


def _at_or_above(step, lowest):
    return lowest + (step - lowest) % 12


class Chord:
    """A symbol such as "Bbmaj7"."""

    def __init__(self, symbol):
        self.root, quality = _split(symbol)
        self.steps = [self.root + interval for interval in _QUALITIES[quality]]

    def bass(self, interval=0):
        return _at_or_above(self.root + interval, pitch("E2"))

    def voicing(self, centre):
        """The close position nearest to a pitch, which keeps voices moving little. Semitone rubs are avoided."""
        def cost(pitches):
            return abs(np.mean(pitches) - centre) + 4 * sum(high - low == 1 for low, high in pairwise(pitches))
        return min((sorted(_at_or_above(step, lowest) for step in self.steps)
                    for lowest in range(centre - 11, centre + 1)),
                   key=cost)


def harmony(text):
    """Yields (start, length, chord), in eighths, of bars such as "Fmaj7 | Gm7 C9". Chords share their bar equally."""
    for index, bar in enumerate(text.split("|")):
        length = EIGHTHS_IN_BAR // len(bar.split())
        for place, symbol in enumerate(bar.split()):
            yield index * EIGHTHS_IN_BAR + place * length, length, Chord(symbol)


def melody(text):
    """Yields (start, length, pitch), in eighths, of bars such as "r:2 A4 C5 E5:4".

    "r" is a rest; a length defaults to 1.
    """
    start = 0
    for index, bar in enumerate(text.split("|")):
        for word in bar.split():
            name, _, length = word.partition(":")
            length = int(length or 1)
            if name != "r":
                yield start, length, pitch(name)
            start += length
        if start != (index + 1) * EIGHTHS_IN_BAR:
            raise ValueError(f"this bar does not add up: {bar}")
