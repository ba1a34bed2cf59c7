"""The cuts: the hair that she comes with, the line to cut it along, and the style that results.

All is in head space, in metres. `across` runs from -1 where the scissors start, on her left, to 1 on her right.
"""
from dataclasses import dataclass, replace
from typing import Callable

import numpy as np

from kit.vectors import smoothstep
from models.hair.styles import CENTRE, SIDE, Style


@dataclass(frozen=True)
class Cut:
    id: str  # of the path
    overgrown: Style
    final: Style
    line: Callable  # the height of the cut, by `across`
    band: tuple  # the lowest and highest that the scissors go
    all_round: bool  # whether the hair beside the face is cut too
    seconds: float  # from end to end, with the stick pushed fully
    camera_swing: float  # degrees to either side
    camera_height: float
    best_side: float  # the yaw that its portraits are taken from
    # How fast the scissors cross the band, as a share of how fast they go along it. A shallow line wants little,
    # so that a finger that strays up or down does not carry the blades off the dots.
    across_speed: float = 1

    @property
    def name(self):
        return self.overgrown.id.split("_")[0].lower()


_WILLOW = Style(
    "Willow_Overgrown", CENTRE, 0.46, layering=-0.03, volume=0.026, flare=0.024,
    wave=0.003, tip_length=0.13, raggedness=0.05, mess=0.003, wisps=0, back_locks=15,
)
_FERN = Style(
    "Fern_Overgrown", SIDE, 0.485, layering=-0.01, volume=0.026, flare=0.014,
    wave=0.008, wavelength=0.24, tip_length=0.09, raggedness=0.025, mess=0.003, wisps=0, back_locks=18,
)

BOB = Cut(
    "AngledBob",
    _WILLOW,
    replace(
        _WILLOW, id="Willow_Angled_Bob", length=0.172, layering=-0.058, flare=0.018,
        curl=-35, tip_length=0.035, raggedness=0.003, mess=0,
    ),
    line=lambda across: -0.14 - 0.062 * smoothstep(0, 1, np.abs(across)),
    band=(-0.22, -0.095), all_round=True, seconds=4.6, camera_swing=96, camera_height=-0.1, best_side=-48,
    across_speed=1 / 3,
)
V_CUT = Cut(
    "VCut",
    _FERN,
    replace(_FERN, id="Fern_Side_V", tip_length=0.03),
    line=lambda across: -0.42 + 0.22 * np.hypot(across, 0.07),
    band=(-0.425, -0.17), all_round=False, seconds=3.6, camera_swing=50, camera_height=-0.15, best_side=180,
)
CUTS = (BOB, V_CUT)
