"""Divides the sheets of a hanging style into its locks."""
import zlib
from dataclasses import dataclass

import numpy as np

from kit import curves
from kit.vectors import lerp, normalized, smoothstep
from models.hair import drape, lock
from models.hair.sheet import trimmed

# Metres between the points of a straight lock: the outer ones, and those mostly hidden under them.
STEP, LINING_STEP = 0.034, 0.09


@dataclass(frozen=True)
class Locks:
    """Outermost first, so that what they cover is never shaded."""

    back: list
    front: list


def locks_of(style):
    random = np.random.default_rng(zlib.crc32(style.id.encode()))
    back = _layers(style, drape.back_sheet(style), style.back_locks, 0.55, random)
    sides = [_layers(style, drape.front_sheet(style, side), style.front_locks, 0.85, random) for side in (1, -1)]
    return Locks(back, sides[0] + sides[1])


def _layers(style, sheet, count, plumpness, random):
    borders = sheet.borders(count, random)
    pairs = list(zip(borders, borders[1:]))
    outer = [_outer(style, sheet, *pair, plumpness, index, random) for index, pair in enumerate(pairs)]
    grooves = (border for border in borders[1:-1] if random.random() < style.wisps)
    wisps = [_wisp(style, sheet, groove, 1 / count, random) for groove in grooves]
    middles = (borders[1:] + borders[:-1]) / 2
    lining = [_lining(style, sheet, start, end, random) for start, end in zip(middles, middles[1:])]
    return wisps + outer + lining


def _loose(sheet, across):
    """0 on the head and 1 where the hair hangs free."""
    return smoothstep(0.03, -0.2, sheet.curve(across)[0][:, 1])


def _outer(style, sheet, start, end, plumpness, index, random):
    along = np.linspace(0, 1, sheet.steps)
    # Each lock rises above its neighbours and sinks between them in its own rhythm.
    swell = 0.5 + 0.5 * np.sin(along * random.uniform(7, 11) + index * 2.4)
    lift = swell * lerp(0.0025, 0.009 + style.mess, _loose(sheet, start)) * smoothstep(0, 0.12, along)
    phases = sheet.curve(start)[0][:, 1] * 2 * np.pi / style.wavelength + 0.9 + 1.1 * (-1) ** index
    lift = lift + style.bounce * (1 + np.sin(phases)) * _loose(sheet, start)
    girth = lerp(0.5, plumpness, smoothstep(0.15, 0.4, along))[:, None] * random.uniform(0.85, 1.15)
    strip = sheet.strip(start, end, girth, lift, column=index * 2)
    strip = trimmed(strip, random.uniform(0, style.raggedness), style.tip_length)
    return _flicked(strip, style.mess + 0.004, random).simplified(STEP)


def _wisp(style, sheet, border, spacing, random):
    """A fine strand that lies in the groove between two locks and lifts out of it lower down."""
    along = np.linspace(0, 1, sheet.steps)
    across = border + spacing * 0.3 * np.sin(along * 7 + random.uniform(0, 6))
    stray = style.mess * (1 + np.sin(along * 9 + random.uniform(0, 6)))
    lift = (lerp(0.009, 0.017, _loose(sheet, border)) + stray) * smoothstep(0, 0.22, along)
    strip = sheet.strip(across - spacing * 0.16, across + spacing * 0.16, 0.8, lift, section=lock.THIN, column=3)
    strip = trimmed(strip, random.uniform(0.01, 0.07), 0.16)
    return _flicked(strip, 2 * style.mess + 0.006, random).simplified(STEP)


def _lining(style, sheet, start, end, random):
    """Lies under a groove, and fills the gap between two tips."""
    lift = lerp(-0.005, -0.013, _loose(sheet, start))
    strip = sheet.strip(start, end, 0.2, lift, overlap=1.25, section=lock.THIN, column=int(random.integers(5)))
    shorter = random.uniform(0.3, 1) * style.raggedness + 0.0003 * max(style.curl, 0)  # or it shows under a flick
    return trimmed(strip, shorter, style.tip_length * 0.8).but(light=0.15).simplified(LINING_STEP)


def _flicked(strip, reach, random):
    """The tip strays from the sheet, by up to `reach` metres sideways and outwards."""
    from_root = curves.arc_lengths(strip.path)
    share = np.clip(1 - (from_root[-1] - from_root) / 0.1, 0, 1)[:, None] ** 2
    stray = normalized(strip.side) * random.uniform(-1, 1) + normalized(strip.rise) * random.uniform(0, 1)
    return strip.but(path=strip.path + stray * share * reach)
