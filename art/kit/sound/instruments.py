"""Soft instruments. The pitched ones take a frequency in hertz and the seconds that the note is held."""
import numpy as np

from kit.sound.signal import clock, faded, hiss, phase_of, smoothstep

# Partials above this are left out: they only add glare on a phone's speaker.
_HIGHEST_HERTZ = 9000


def struck(hertz, seconds, partials, attack=0.003, release=0.12):
    """Decaying sines. A partial is (frequency ratio, amplitude, seconds to fall to 1/e)."""
    time = clock(seconds + release)
    tone = sum(amplitude * np.exp(-time / decay) * np.sin(2 * np.pi * hertz * ratio * time)
               for ratio, amplitude, decay in partials if hertz * ratio < _HIGHEST_HERTZ)
    return faded(tone, attack, release)


def vibraphone(hertz, seconds):
    tone = struck(hertz, seconds, ((1, 1, 1.3), (2, 0.06, 0.6), (4, 0.2, 0.22), (10, 0.03, 0.04)), release=0.4)
    return tone * (0.88 + 0.12 * np.cos(2 * np.pi * 4.5 * clock(seconds + 0.4)))


def marimba(hertz, seconds=0.5):
    return struck(hertz, seconds, ((1, 1, 0.2), (2, 0.08, 0.1), (4, 0.26, 0.05), (9.2, 0.05, 0.014)), release=0.25)


def celesta(hertz, seconds=0.9):
    return struck(hertz, seconds, ((1, 1, 0.42), (2, 0.22, 0.22), (3, 0.07, 0.12), (5.4, 0.04, 0.04)), release=0.5)


def harp(hertz, seconds=0.7):
    partials = [(k, abs(np.sin(k * np.pi * 0.28)) / k ** 1.6, 0.55 / k ** 0.8) for k in range(1, 10)]
    return struck(hertz, seconds, partials, 0.004, 0.3)


def bass(hertz, seconds):
    """Rich in its second to fourth harmonics, which are all that a small speaker plays of it."""
    return struck(hertz, seconds, ((1, 1, 0.8), (2, 0.62, 0.5), (3, 0.3, 0.3), (4, 0.14, 0.18), (5, 0.06, 0.1)),
                  0.009, 0.08)


def electric_piano(hertz, seconds):
    time = clock(seconds + 0.16)
    phase = 2 * np.pi * hertz * time
    bark = 0.45 + 1.0 * np.exp(-time / 0.22)
    return faded(np.sin(phase + bark * np.sin(phase)) * np.exp(-time / 1.2), 0.005, 0.16)


def flute(hertz, seconds):
    length = seconds + 0.08
    time = clock(length)
    vibrato = 0.005 * smoothstep((time - 0.15) / 0.4) * np.sin(2 * np.pi * 5 * time)
    phase = phase_of(hertz * (1 + vibrato - 0.01 * np.exp(-time / 0.03)))
    tone = np.sin(phase) + 0.22 * np.sin(2 * phase) + 0.08 * np.sin(3 * phase) + 0.015 * np.sin(4 * phase)
    breath = hiss(length, hertz * 2.5, 0.8, round(hertz)) * (0.012 + 0.03 * np.exp(-time / 0.06))
    return faded((tone + breath) * (0.7 + 0.3 * np.exp(-time / 0.5)), 0.05, 0.14)


def pad(hertz, seconds):
    time = clock(seconds + 0.5)
    tone = sum(np.sin(2 * np.pi * hertz * k * (1 + detune) * time + k * voice * 2.4) / k ** 1.8
               for voice, detune in enumerate((-0.003, 0, 0.0037)) for k in range(1, 7))
    return faded(tone / 2, 0.5, 0.7)


def bubble(start_hertz, end_hertz, seconds):
    """A round pop that glides between two pitches."""
    progress = clock(seconds) / seconds
    phase = phase_of(end_hertz + (start_hertz - end_hertz) * np.exp(-5 * progress))
    return faded((np.sin(phase) + 0.12 * np.sin(2 * phase)) * np.exp(-4 * progress), 0.003, seconds / 3)


def tick(hertz, seconds, seed=0, attack=0.001):
    """A dying burst of noise: a click when short, a shaker when high with a slow attack."""
    return faded(hiss(seconds, hertz, 0.7, seed) * np.exp(-5 * clock(seconds) / seconds), attack, seconds / 3)


def wood_block(hertz):
    return struck(hertz, 0.08, ((1, 1, 0.018), (1.58, 0.45, 0.011), (2.7, 0.2, 0.006)), 0.001, 0.03)


def whoosh(start_hertz, end_hertz, seconds, seed=0):
    """Air that swells and dies while its colour moves between two pitches."""
    progress = clock(seconds) / seconds
    bands = np.linspace(0, 1, 7)
    air = sum(hiss(seconds, start_hertz * (end_hertz / start_hertz) ** at, 0.5, (seed, index))
              * np.exp(-((progress - at) * 5) ** 2) for index, at in enumerate(bands))
    return air * np.sin(np.pi * progress ** 0.85) ** 2 * 0.4
