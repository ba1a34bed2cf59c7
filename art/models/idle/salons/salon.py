from dataclasses import dataclass


@dataclass
class Salon:
    street: list
    facade: tuple  # pattern, colour, ink and repeat of its outer walls
    accent: str  # of its roof, awning and flower boxes
    # Four decorations for each spot: the worn default, then three from plain to grand.
    styling: list
    lounge: list
    walls: list
    floor: list
