"""The colouring game's style buttons and prompt icons. Its requests' phone pictures are made in `looks/`."""
import json

import numpy as np
from PIL import Image

from kit import png, svg
from kit.paths import CONTENT
from kit.vectors import smoothstep
from models.cutting import cuts
from models.hair import styles
from portraits import studio
from portraits.studio import portrait

OUTPUT = CONTENT / "pictures/coloring"
HAIRSTYLES = {style.id: style for style in (*styles.FINAL, *(cut.final for cut in cuts.CUTS))}
SAMPLE_HAIR = HAIRSTYLES["Rose_Side_Waves"]
# In pixels. A button's name is written below its portrait.
BUTTON_SIZE, PORTRAIT_SIZE, ZONE_SIZE = (184, 300), (184, 250), (128, 128)
INK = (138, 92, 201)
WHITE, BLACK = ({"topColor": color, "specColor": "#FEFEFE"} for color in ("#FFFFFF", "#000000"))


def read(path):
    return json.loads((CONTENT / path).read_text())


COLOR_DATA = read("configs/coloring.json")["colorData"]
GRADIENTS = {"Solid": "solid", "Balayage": "solid", "HalfNHalf": "halfNHalf", "Ombre": "ombre"}


def dyed(style_id, first, second=None):
    """The material that the game makes of two colour configs."""
    gradient = COLOR_DATA[f"{GRADIENTS[style_id]}GradientData"]
    second = second or first
    return {"shader": "shaders/hair.glsl", "properties": {
        "_Gradient": 1, "_GradientMode": int(gradient.get("isVerticleGradient", False)),
        "_Top": gradient["gradientPos"], "_MiddleSpread": gradient["middleSpread"],
        "_Mid": gradient.get("midPos", 0), "_Bottom": gradient.get("botPos", 0),
        "_Color": first["topColor"], "_ColorSpecular": first["specColor"],
        "_ColorMid": second["topColor"], "_ColorSpecular2": second["specColor"],
        "_ColorBot": second["topColor"], "_ColorSpecular3": second["specColor"],
    }}


# Each style's button: the style and the colours that show it off.
BUTTONS = {
    "solid": ("Solid", "bubblegum"),
    "ombre": ("Ombre", "indigo", "bubblegum"),
    "balayage": ("Balayage", "chocolate", "honey"),
    "half_n_half": ("HalfNHalf", "sky", "bubblegum"),
}


def bust(style_id, *color_names, hair=SAMPLE_HAIR, customer=studio.CUSTOMER, worn=lambda material: ()):
    """`worn` gives what she wears in head space, in the hair's material."""
    colors = (read(f"configs/hair/colors/{name}.json") for name in color_names)
    material = dyed(style_id, *colors)
    return np.array(portrait(hair, PORTRAIT_SIZE, -4, 0.54, material, customer, worn(material)))


def button(pixels):
    """A bust on a rounded card, fading out above the name."""
    card = svg.rasterise(svg.rect(0, 0, *BUTTON_SIZE, 36, svg.vertical("#e2d2fd", "#f1e8ff")), *BUTTON_SIZE, 1, (0, 0))
    pixels[..., 3] = np.rint(pixels[..., 3] * smoothstep(1, 0.9, np.linspace(0, 1, len(pixels)))[:, None])
    picture = Image.fromarray(card)
    picture.alpha_composite(Image.fromarray(pixels), (0, 4))
    return np.array(picture)


def locked(**wearer):
    """Her shadow, behind a padlock. `wearer` is as for `bust`."""
    pixels = bust("Solid", "lilac", **wearer)
    pixels[..., :3] = (198, 178, 238)
    lock = np.array(Image.open(CONTENT / "pictures/icons/lock.png").convert("RGBA").resize((104, 104), Image.LANCZOS))
    lock[..., :3] = INK
    picture = Image.fromarray(pixels)
    picture.alpha_composite(Image.fromarray(lock), (40, 78))
    return button(np.array(picture))


def from_behind(style_id, first, second, hair=SAMPLE_HAIR):
    """The hair alone, down to its ends and mirrored so that its sides are as from the front. Brightness and alpha,
    from 0 to 1."""
    picture = portrait(hair, ZONE_SIZE, 180, max(hair.length, 0.3) + 0.05, dyed(style_id, first, second), customer=None)
    pixels = np.array(picture)[:, ::-1] / 255
    return pixels[..., :3].mean(axis=-1), pixels[..., 3]


# Each zone picture, by its name: the colouring style that it shows, and which of the style's two colours.
ZONES = {"zone_all": ("Solid", 0), "zone_top": ("Ombre", 0), "zone_down": ("Ombre", 1), "zone_base": ("Balayage", 0),
         "zone_highlights": ("Balayage", 1), "zone_left": ("HalfNHalf", 0), "zone_right": ("HalfNHalf", 1)}


def zones(style_id, second=BLACK, hair=SAMPLE_HAIR):
    """Where the first colour lands, and where the second: white hair to be tinted, and faint elsewhere.

    What no dye reaches, such as a braid's cuff, is left out, and counts in neither share.
    """
    light, alpha = from_behind(style_id, WHITE, WHITE, hair)
    undyed = from_behind(style_id, BLACK, BLACK, hair)[0]
    alpha = alpha * smoothstep(0.02, 0.08, light - undyed)
    first = from_behind(style_id, WHITE, second, hair)[0] - undyed
    first = smoothstep(0.4, 0.85, first / np.maximum(light - undyed, 0.01))
    shade = np.clip(0.35 + 0.65 * light / np.percentile(light[alpha > 0.9], 75), 0, 1)
    return [np.rint(np.dstack([shade, shade, shade, alpha * (0.16 + 0.84 * share)]) * 255).astype(np.uint8)
            for share in (first, 1 - first)]


def zone(name, hair=SAMPLE_HAIR):
    style_id, which = ZONES[name]
    return zones(style_id, WHITE if style_id == "Solid" else BLACK, hair)[which]


def main():
    pictures = {
        **{name: button(bust(*colors)) for name, colors in BUTTONS.items()},
        "locked": locked(),
        **{name: zone(name) for name in ZONES},
    }
    for name, pixels in pictures.items():
        png.write(OUTPUT / f"{name}.png", pixels)


if __name__ == "__main__":
    main()
