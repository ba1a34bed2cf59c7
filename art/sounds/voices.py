"""Wordless voices: the harmonics of a gliding pitch, shaped by the resonances of a moving mouth."""
from collections import namedtuple

import numpy as np

from kit.sound.mix import in_room, sequence
from kit.sound.signal import clock, faded, filtered, low_pass, noise, phase_of

# The first three resonances in hertz, and how loud the sound is. "m" is a hum.
_MOUTHS = {"a": (900, 1400, 2900, 1.0), "e": (580, 2250, 3000, 0.9), "i": (380, 2750, 3350, 0.7),
           "o": (560, 950, 2850, 0.95), "u": (390, 820, 2750, 0.65), "m": (270, 1150, 2500, 0.45)}
_BANDWIDTHS = (150, 190, 260, 380)
_FOURTH_RESONANCE = 4200
_BREATH_SECONDS = 0.05

# `pitch` is in hertz; `brightness` scales the resonances, as a smaller mouth would; `pace` divides every length.
Voice = namedtuple("Voice", "pitch brightness breathiness pace")

# A syllable is the mouths it moves through ("h" in front starts it on a breath), its seconds,
# and its tune in semitones.
CUSTOMERS = (
    (Voice(310, 1.08, 0.05, 1.0), {
        "arrival": [("haai", 0.26, (2, 6, 7)), ("ii", 0.28, (4, 3, 4))],
        "happy": [("ieeei", 0.55, (0, 7, 10, 9, 5))],
        "unhappy": [("aaou", 0.65, (4, 4, 0, -3, -4))]}),
    (Voice(245, 1.0, 0.08, 0.92), {
        "arrival": [("mm", 0.16, (0, -1)), ("hmm", 0.3, (2, 6, 8))],
        "happy": [("uu", 0.24, (4, 9, 8)), ("eaa", 0.16, (4, 4)), ("eaa", 0.34, (7, 6, 2))],
        "unhappy": [("hmm", 0.6, (3, 3, -1, -3))]}),
    (Voice(370, 1.16, 0.04, 1.12), {
        "arrival": [("iuu", 0.24, (3, 7, 7)), ("huu", 0.34, (4, 3, 3))],
        "happy": [("hi", 0.13, (8, 7)), ("hi", 0.13, (7, 6)), ("hi", 0.13, (6, 5)), ("hie", 0.3, (5, 8, 7))],
        "unhappy": [("ao", 0.17, (3, 3)), ("oou", 0.45, (-1, -2, -4))]}),
    (Voice(275, 1.04, 0.06, 1.04), {
        "arrival": [("hee", 0.18, (4, 5)), ("ioou", 0.36, (2, 1, 5))],
        "happy": [("uuu", 0.2, (2, 6)), ("huuu", 0.46, (10, 12, 9, 5))],
        "unhappy": [("moou", 0.62, (1, 4, 0, -4))]}),
    (Voice(335, 1.11, 0.1, 0.96), {
        "arrival": [("ao", 0.16, (1, 2)), ("haa", 0.32, (6, 7, 3))],
        "happy": [("uaaau", 0.62, (-1, 5, 9, 7, 2))],
        "unhappy": [("mm", 0.2, (2, 1)), ("mm", 0.42, (0, -3, -4))]}),
    (Voice(290, 1.06, 0.05, 1.08), {
        "arrival": [("haai", 0.22, (4, 6)), ("iaa", 0.3, (3, 1, 3))],
        "happy": [("ia", 0.16, (2, 4)), ("ha", 0.15, (7, 6)), ("haa", 0.4, (9, 11, 6))],
        "unhappy": [("ieuu", 0.68, (5, 5, 0, -3))]}),
)
ANNOUNCER = (Voice(262, 1.04, 0.06, 1.0), (
    [("uaaou", 0.6, (0, 7, 9, 5, 2))],
    [("uuoo", 0.55, (2, 5, 11, 7))],
    [("ao", 0.15, (2, 4)), ("haa", 0.38, (9, 10, 5))],
))


def _glide(values, count):
    """Eases through evenly spaced values."""
    position = np.linspace(0, len(values) - 1, count)
    eased = position - 0.8 * np.sin(2 * np.pi * position) / (2 * np.pi)
    return np.interp(eased, np.arange(len(values)), values)


def _mouth_gain(frequency, resonances, brightness):
    """Two-pole resonators in series, as in a vocal tract."""
    # Stands in for the resonances above the fourth; without them the voice is muffled.
    total = 1 + (frequency / 1700) ** 2
    for centre, bandwidth in zip((*resonances, _FOURTH_RESONANCE), _BANDWIDTHS):
        centre = centre * brightness
        total = total * centre ** 2 / np.hypot(centre ** 2 - frequency ** 2, bandwidth * frequency)
    return total


def _waver(seconds, hertz, seed):
    slow = filtered(noise(seconds, seed), low_pass(hertz))
    return slow / slow.std()


def _syllable(voice, mouths, seconds, tune, seed):
    seconds /= voice.pace
    time = clock(seconds)
    shapes = np.array([_MOUTHS[letter] for letter in mouths.lstrip("h")])
    *resonances, strength = (_glide(column, len(time)) for column in shapes.T)
    # Without this unsteadiness it would sound like an organ.
    wobble = 0.22 * np.minimum(time / 0.35, 1) * np.sin(2 * np.pi * 6.2 * time) + 0.07 * _waver(seconds, 35, seed)
    pitch = voice.pitch * 2 ** ((_glide(tune, len(time)) + wobble - 1.2 * np.exp(-time / 0.025)) / 12)
    phase = phase_of(pitch)
    harmonics = np.arange(1, 24)[:, None]
    weights = _mouth_gain(harmonics * pitch, resonances, voice.brightness) / harmonics ** 1.35
    weights *= low_pass(4200, 3)(harmonics * pitch)
    # Scattered phases keep the peaks low and take the buzz out.
    tone = (weights * np.sin(harmonics * phase + 0.4 * harmonics ** 2)).sum(axis=0) / np.linalg.norm(weights, axis=0)
    air = filtered(noise(seconds, seed + 1), lambda frequency: _mouth_gain(frequency, shapes[0, :3], voice.brightness)
                   * low_pass(1500, 1)(frequency))
    air /= air.std()
    sung = (tone + 0.4 * voice.breathiness * air * (1 + 0.5 * np.sin(phase))) * strength * (1 - 0.3 * time / seconds)
    sung = faded(sung, 0.028, 0.35 * seconds)
    if not mouths.startswith("h"):
        return sung
    breath = faded(air[time < 1.7 * _BREATH_SECONDS], 0.035, 0.035) * 0.13 * strength[0]
    return sequence((0, breath), (_BREATH_SECONDS, sung))


def _utter(voice, syllables):
    sounds = [_syllable(voice, *syllable, seed=voice.pitch + 2 * index) for index, syllable in enumerate(syllables)]
    return in_room(np.concatenate(sounds), wet=0.1, seconds=0.5)


def clips():
    """Yields (name, sound)."""
    for index, (voice, moods) in enumerate(CUSTOMERS):
        for mood, syllables in moods.items():
            yield f"{index}_{mood}", _utter(voice, syllables)
    voice, cheers = ANNOUNCER
    for index, syllables in enumerate(cheers):
        yield f"announcer_{index}", _utter(voice, syllables)
