"""Plays written music into a stereo loop. Musical time is counted in eighths."""
import numpy as np

from kit.sound import instruments, notes
from kit.sound.mix import add_wrapped, echoes, panned
from kit.sound.signal import filtered, gain, high_pass, high_shelf, samples

SECTION = 8 * notes.EIGHTHS_IN_BAR


class Band:
    """`swing` is how late every second eighth comes, as a share of an eighth."""

    def __init__(self, beats_per_minute, sections, swing=0.0):
        self._eighth = 30 / beats_per_minute
        self._swing = swing
        self._loop = np.zeros((samples(sections * SECTION * self._eighth), 2))
        self._chance = np.random.default_rng(beats_per_minute)

    def hit(self, start, sound, level, pan=0.0, late=0.0):
        """Places a sound at `level` dB, a little unevenly, as a player would. `late` is in seconds."""
        # Only ever later, so that no note of the first beat starts before the loop does.
        late += self._chance.uniform(0.004, 0.014)
        level += self._chance.uniform(-1, 1)
        add_wrapped(self._loop, (start + self._swing * (start % 2)) * self._eighth + late,
                    panned(sound * gain(level), pan))

    def note(self, instrument, start, length, pitch, level, pan=0.0, late=0.0):
        self.hit(start, instrument(notes.hertz(pitch), length * self._eighth), level, pan, late)

    def melody(self, section, text, instrument, level, pan=0.0, transpose=0):
        for start, length, pitch in notes.melody(text):
            passing = -2 if length == 1 else 0
            self.note(instrument, section * SECTION + start, length, pitch + transpose, level + passing, pan)

    def chords(self, section, text, instrument, rhythm, level, centre=61):
        """Each chord is rolled upwards and spread from left to right."""
        for start, length, chord, _ in _strokes(section, text, rhythm):
            for voice, pitch in enumerate(chord.voicing(centre)):
                self.note(instrument, start, length, pitch, level, 0.3 * voice - 0.45, 0.007 * voice)

    def held(self, section, text, level, centre=66):
        for start, length, chord in notes.harmony(text):
            for voice, pitch in enumerate(chord.voicing(centre)):
                self.note(instruments.pad, section * SECTION + start, length, pitch, level, 0.7 if voice % 2 else -0.7)

    def arpeggio(self, section, text, instrument, rhythm, level, pan, centre=64):
        """A stroke's third figure picks the voice of the chord, from the lowest."""
        for start, length, chord, (voice,) in _strokes(section, text, rhythm):
            self.note(instrument, start, length, chord.voicing(centre)[voice], level - 2 * (start % 2), pan)

    def bass(self, section, text, rhythm, level):
        """A stroke's third figure is its interval above the root. A chord always enters on its root."""
        changes = {section * SECTION + start for start, _, _ in notes.harmony(text)}
        for start, length, chord, (interval,) in _strokes(section, text, rhythm):
            self.note(instruments.bass, start, length, chord.bass(0 if start in changes else interval), level - 3
                      * (start % 2))

    def drum(self, section, pattern, sound, level, pan=0.0, late=0.0):
        """One character an eighth: "X" is accented, "x" is soft, "." rests. `sound` takes a seed."""
        for step in range(SECTION):
            mark = pattern[step % len(pattern)]
            if mark != ".":
                start = section * SECTION + step
                self.hit(start, sound(start), level - (0 if mark == "X" else 6), pan, late)

    def shaker(self, section, pattern, level):
        """Swells ahead of the beat, so it lies across the loop's seam and hides the step that Vorbis leaves."""
        self.drum(section, pattern, lambda seed: instruments.tick(5600, 0.11, seed, attack=0.016), level, 0.45, -0.022)

    def recording(self, wet):
        room = np.column_stack([echoes(self._loop[:, side], 1.7, side) for side in range(2)])
        # The instruments are mellow; the shelf keeps them clear on a small speaker.
        return filtered(filtered(self._loop + wet * room, high_pass(55)), high_shelf(1500, 5))


def _strokes(section, text, rhythm):
    """Yields (start, length, chord, further figures) for a rhythm of (start, length, ...) that repeats every two bars.

    No stroke rings on into the next chord.
    """
    period = 2 * notes.EIGHTHS_IN_BAR
    for begin, span, chord in notes.harmony(text):
        for offset, length, *figures in rhythm:
            start = begin - begin % period + offset
            if begin <= start < begin + span:
                yield section * SECTION + start, min(length, begin + span - start), chord, figures
