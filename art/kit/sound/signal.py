"""Sounds as float arrays at RATE samples a second: (samples,) for mono, (samples, 2) for stereo.

Filters work on the whole spectrum at once, so they treat a sound as a loop. That is what keeps loops seamless;
a one-shot is filtered before it gets its envelope, or ends in silence.
"""
import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def smoothstep(values):
    values = np.clip(values, 0, 1)
    return values * values * (3 - 2 * values)


def faded(sound, attack, release):
    """The mono sound, rising from silence over `attack` seconds and returning to it over `release`."""
    time = np.arange(len(sound)) / RATE
    return sound * smoothstep(time / attack) * smoothstep(time[::-1] / release)


def phase_of(hertz):
    """The phase, in radians, of an oscillator that follows a frequency for each sample."""
    return 2 * np.pi * np.cumsum(hertz) / RATE


def noise(seconds, seed):
    return np.random.default_rng(seed).standard_normal(samples(seconds))


def filtered(sound, response):
    """`response` gives the gain for an array of frequencies in hertz."""
    gains = response(np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-6))
    return np.fft.irfft(np.fft.rfft(sound.T) * gains, len(sound)).T


def low_pass(hertz, order=2):
    return lambda frequency: (1 + (frequency / hertz) ** (2 * order)) ** -0.5


def high_pass(hertz, order=2):
    return lambda frequency: (1 + (hertz / frequency) ** (2 * order)) ** -0.5


def high_shelf(hertz, decibels):
    return lambda frequency: np.hypot(low_pass(hertz)(frequency), gain(decibels) * high_pass(hertz)(frequency))


def hiss(seconds, hertz, octaves, seed):
    """A band of noise of unit power, `octaves` wide to each side of `hertz`."""
    band = filtered(noise(seconds, seed), lambda frequency: np.exp(-(np.log2(frequency / hertz) / octaves) ** 2))
    return band / band.std()


def loudness(sound, window=None):
    """K-weighted level in LUFS as heard from two speakers: of the whole sound, or of its loudest `window` seconds."""
    def weighting(frequency):
        return high_shelf(1682, 4)(frequency) * high_pass(38, 1)(frequency) ** 2
    power = filtered(sound, weighting) ** 2
    power = power.sum(axis=1) if power.ndim == 2 else 2 * power
    if window is None:
        return 10 * np.log10(power.mean()) - 0.691
    span = samples(window)
    energy = np.cumsum(np.pad(power, span))
    return 10 * np.log10((energy[span:] - energy[:-span]).max() / span) - 0.691
