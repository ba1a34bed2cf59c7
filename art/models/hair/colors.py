"""The hair colours, written as materials of the hair shader."""
import json
from dataclasses import dataclass

from kit.paths import CONTENT


@dataclass(frozen=True)
class HairColor:
    name: str
    top: str  # at the roots; also the swatch, and what the hair becomes when dyed this colour
    specular: str  # of the sharp highlight; never the same as `top`, see the shader's dye.glsl
    ramp: tuple  # what it grows out to: lengths, ends, tips


COLORS = (
    HairColor("plum_rose", "#7A2A5A", "#FFC4DA", ("#CE3A84", "#FF7FA4", "#FFC9A0")),
    HairColor("raven", "#2B2738", "#B4BCF0", ("#322E46", "#3B3856", "#4C4A70")),
    HairColor("chocolate", "#5C3426", "#F5C6A4", ("#70402A", "#8A5232", "#A86C42")),
    HairColor("caramel", "#A8642F", "#FFE0B0", ("#C07C3A", "#DA9C54", "#EEC080")),
    HairColor("honey", "#EDB454", "#FFF3CC", ("#F5C468", "#FCD686", "#FFE8B0")),
    HairColor("platinum", "#EDD8B8", "#FFFFFF", ("#F5E3C6", "#FCEED6", "#FFF6E6")),
    HairColor("copper", "#DB5C22", "#FFD8A8", ("#EC702A", "#FA8C3C", "#FFB060")),
    HairColor("cherry", "#BE1832", "#FFBDB4", ("#D8223C", "#EE3A4C", "#FF6A68")),
    HairColor("bubblegum", "#F8509E", "#FFDDF0", ("#FF68AE", "#FF88C2", "#FFB4DA")),
    HairColor("ocean", "#2064DC", "#BCE8FF", ("#2688F0", "#3CB0FA", "#8EE0FF")),
    HairColor("emerald", "#0E8A56", "#C4FFD8", ("#16A462", "#3CC472", "#A0E68A")),
    HairColor("indigo", "#3E2496", "#D0BEFF", ("#5A26B8", "#9430CE", "#E060DC")),
    HairColor("lilac", "#A470F4", "#F0E0FF", ("#B486F8", "#C69EFC", "#DEC2FF")),
    HairColor("sky", "#48ACF8", "#DCF4FF", ("#60BCFC", "#82CEFF", "#B4E6FF")),
    HairColor("mint", "#3CD2AC", "#DCFFF2", ("#56DEB8", "#7CEAC8", "#B0F6DE")),
)


def write_materials(hair_colors=COLORS, below="materials/hair"):
    folder = CONTENT / below
    folder.mkdir(parents=True, exist_ok=True)
    for color in hair_colors:
        material = {
            "$type": "Material",
            "shader": "shaders/hair.glsl",
            "state": {"cull": "None"},
            "properties": {
                "_Color": color.top,
                "_ColorSpecular": color.specular,
                "_Ramp": [color.top, *color.ramp],
            },
        }
        (folder / f"{color.name}.json").write_text(json.dumps(material, indent=2) + "\n")
