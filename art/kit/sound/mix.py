"""Laying sounds out in time, and the room they are heard in."""
import numpy as np

from kit.sound.signal import clock, faded, filtered, gain, high_pass, low_pass, noise, samples

# A one-shot ends once it has fallen this far below its peak.
_SILENCE = gain(-54)
# Seconds of silence first: Vorbis smears an attack backwards, which at the very start would be a click.
_LEAD_IN = 0.005


def sequence(*events):
    """One mono sound from pairs of start time and sound."""
    mix = np.zeros(max(samples(start) + len(sound) for start, sound in events))
    for start, sound in events:
        mix[samples(start):samples(start) + len(sound)] += sound
    return mix


def add_wrapped(loop, start, sound):
    """Adds a sound to a loop; what rings past the end is heard at the beginning."""
    loop[(samples(start) + np.arange(len(sound))) % len(loop)] += sound


def panned(sound, position):
    """Stereo from mono, at constant power; `position` runs from -1 (left) to 1."""
    angle = (position + 1) * np.pi / 4
    return np.outer(sound, (np.cos(angle), np.sin(angle)))


def _room(seconds, seed):
    """An impulse response of unit energy that falls 60 dB in `seconds`, the highs sooner."""
    time, air = clock(seconds), filtered(noise(seconds, seed), high_pass(220))
    response = (filtered(air, low_pass(1800)) * gain(-60 * time / seconds)
                + filtered(air, low_pass(6000)) * gain(-130 * time / seconds) * 0.5)
    response = np.pad(faded(response, 0.02, 0.05), (samples(0.012), 0))
    return response / np.linalg.norm(response)


def echoes(loop, seconds, seed=0):
    """The reverberation alone of a mono loop, wrapped like the loop itself."""
    return np.fft.irfft(np.fft.rfft(loop) * np.fft.rfft(_room(seconds, seed), len(loop)), len(loop))


def in_room(sound, wet, seconds=0.9):
    """A mono one-shot with its reverberation, cut where that has died away."""
    padded = np.pad(sound, (samples(_LEAD_IN), samples(seconds + 0.05)))
    mix = filtered(padded + wet * echoes(padded, seconds), high_pass(70))
    end = np.flatnonzero(np.abs(mix[:-samples(0.04)]) > _SILENCE * np.abs(mix).max())[-1]
    return faded(mix[:end + samples(0.02)], 0.001, 0.02)
