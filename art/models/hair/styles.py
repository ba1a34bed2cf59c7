"""The hanging styles. Lengths are in metres, angles in degrees."""
from dataclasses import dataclass

from models.hair.partings import Parted, SlickedBack

CENTRE, SIDE, SLICK = Parted(), Parted(offset=0.3), SlickedBack()


@dataclass(frozen=True)
class Style:
    id: str  # "Side" or "Slick" in a final style's id tells the game its parting
    parting: object
    length: float  # of the back hair below the head's centre; the chair's back begins at 0.48
    layering: float = 0  # how much shorter the hair beside the face is
    volume: float = 0.028  # above the scalp
    flare: float = 0.01  # how much wider it is at the jaw than at the temples
    wave: float = 0  # to either side
    wavelength: float = 0.26
    curl: float = 0  # of the ends: outwards when positive, under when negative
    bounce: float = 0  # how far each lock springs out of the wave, out of step with its neighbours
    tip_length: float = 0.14  # short for a blunt cut, long for a feathered one
    raggedness: float = 0.04  # the most that a lock falls short of the hem
    mess: float = 0  # how far locks stray
    wisps: float = 0.4  # the share of grooves that hold a fine strand
    back_locks: int = 14
    front_locks: int = 5  # on each side

    @property
    def model(self):
        return f"hair/{self.id.lower()}"


INITIAL = (
    Style("Thyme_Plain", CENTRE, 0.235, volume=0.019, flare=-0.008, tip_length=0.09, mess=0.003, wisps=0.2),
    Style("Nettle_Tousled", SIDE, 0.22, layering=0.03, wave=0.01, wavelength=0.17, curl=25, mess=0.011, wisps=0.7),
    Style("Sorrel_Crop", Parted(-0.24), 0.16, layering=0.02, volume=0.02, flare=-0.012, curl=-25, mess=0.006),
)

FINAL = (
    Style("Rose_Side_Waves", SIDE, 0.47, layering=-0.06, volume=0.031, flare=0.02, wave=0.028, wisps=0.5),
    Style(
        "Oregano_Long", CENTRE, 0.465, layering=-0.07, volume=0.025, flare=0.004,
        wave=0.005, wavelength=0.3, curl=-10, tip_length=0.09, raggedness=0.015, wisps=0.2,
    ),
    Style(
        "Clover_Bob", CENTRE, 0.205, layering=-0.02, flare=0.028,
        curl=-80, tip_length=0.045, raggedness=0.006, wisps=0,
    ),
    Style(
        "Jasmine_Curls", CENTRE, 0.36, layering=-0.04, volume=0.034, flare=0.05,
        wave=0.016, wavelength=0.135, bounce=0.007, tip_length=0.1, wisps=0,
    ),
    Style(
        "Sage_Slick", SLICK, 0.42, volume=0.024, flare=0.04,
        wave=0.014, wavelength=0.34, curl=20, wisps=0.2, back_locks=15, front_locks=3,
    ),
    Style(
        "Poppy_Side_Flip", SIDE, 0.255, layering=0.01, flare=0.004,
        curl=125, tip_length=0.08, raggedness=0.012, wisps=0.15,
    ),
)
