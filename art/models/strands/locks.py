"""The line that a strand hangs in, in its own space: from the origin down -y, with the head towards +z."""
import numpy as np

from kit import curves
from kit.vectors import FORWARD, length, normalized, smoothstep, stack
from models.strands import roots

WIDTH = 0.07
STEP = 0.005
# Each lock is turned about its length, so that a row overlaps as shingles do and does not cut through itself.
SHINGLE = np.radians(17)
SHORTEST = 0.12
# A ribbon folds over itself in a bend that is tighter than its half width.
SHORTEST_WAVE = 0.165


def width_profile(style, lock_length):
    """Curve keys (share of the length, share of the width, slope): a narrow bond, a full body and a point."""
    tip = min(max(1.45 * style.tip_length, 0.08) / lock_length, 0.55)
    bond = min(0.06 / lock_length, 0.4)
    return [(0, 0.3, 1.5 / bond), (bond, 1, 0), (1 - tip, 1.04, 0), (1, 0.02, -1.35 / tip)]


def wavelength(style):
    return max(style.wavelength, SHORTEST_WAVE)


def spine(style, zone):
    drops = _drops(style, zone)
    # Waves go by the height on the head, so that strands of neighbouring zones lie in step.
    heights = np.mean(_root_heights(zone)) - drops
    swell = smoothstep(0, 0.09, drops) * smoothstep(0.06, 0.06 - wavelength(style), heights)
    phases = -heights * 2 * np.pi / wavelength(style)
    sideways = 0.68 * (style.wave + 0.6 * style.bounce) * swell * np.sin(phases)
    # Even the sleekest lock has a little body: what hangs dead straight never catches the light.
    ripple = (0.005 + 0.42 * style.wave + 0.2 * style.bounce) * swell * (1 + np.sin(phases + 0.9))
    line = _curled(style, stack(sideways, -drops, -ripple))
    return line - FORWARD * _standoff(style, zone, line)[:, None]


def frames(line):
    """The axes (side, normal, tangent) along a line, with the normals facing away from the head."""
    side, normal, tangent = curves.frames(line, up=normalized(np.cross(curves.tangents(line), (-1, 0, 0))))
    cos, sin = np.cos(SHINGLE), np.sin(SHINGLE)
    return side * cos + normal * sin, normal * cos - side * sin, tangent


def _root_heights(zone):
    return [position[1] for position, _ in zone.roots()]


def _drops(style, zone):
    heights = _root_heights(zone)
    to_hem = min(style.length + np.mean(heights), zone.lowest + min(heights))
    return np.arange(0, max(to_hem, SHORTEST), STEP)


def _curled(style, line):
    """Bends the last of it round an arc, outwards for a positive curl."""
    steps = np.diff(line, axis=0, prepend=line[:1])
    angles = np.radians(0.75 * style.curl) * np.clip(1 - (line[:, 1:2] - line[-1, 1]) / 0.1, 0, 1) ** 1.5
    return np.cumsum(steps * np.cos(angles) - FORWARD * length(steps)[:, None] * np.sin(angles), 0)


def _standoff(style, zone, line):
    """How far out each point must hang to be clear from any root of the zone, as an arch over all that juts."""
    drops = np.arange(len(line)) * STEP
    offsets = np.arange(0, 0.12, 0.002)
    across = np.array([-0.5, 0, 0.5])[:, None] * WIDTH * smoothstep(-0.02, 0.06, drops)
    edges = stack(across, 0, np.abs(across) * np.sin(SHINGLE) * smoothstep(0.05, 0.12, drops))
    tried = line + edges - FORWARD * offsets[:, None, None, None]
    margin = zone.layer * smoothstep(0, 0.09, drops) - 0.003
    blocked = np.any(
        [roots.obstacles(at + (tried * (side, 1, 1)) @ axes) < margin for at, axes in zone.roots() for side in (1, -1)],
        axis=(0, 2),
    )
    needed = (blocked * offsets[:, None]).max(0)
    needed = np.maximum(needed, (zone.layer + 0.006) * np.sin(np.minimum(drops / 0.11, 1) * np.pi / 2))
    needed = np.maximum.accumulate(needed + 0.4 * max(style.flare, 0) * smoothstep(0, 0.2, drops))
    standoff = needed
    for _ in range(150):
        standoff = np.maximum(curves.relax(standoff), needed)
    # The root itself is tucked into the hair.
    return curves.relax(np.r_[-0.004, standoff[1:]], 3)
