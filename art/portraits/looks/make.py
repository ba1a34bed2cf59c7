"""The pictures of each stage that show the customer herself: in her clothes and her hair colour, with her own styles.

For each stage of the round, `pictures/looks/<customer>/<colour>/` holds the style icons and the reference picture of
the extension game, the bangs icons and the colouring styles, under the names of the pictures that they stand for (the
game looks there first), and the icons that requests prompt with. A request's phone picture, of any stage, is written
where the request names it.
"""
import json
from pathlib import Path

import numpy as np

from kit import png
from kit.paths import CONTENT
from models.bangs import styles as bangs_styles
from models.braids import rows
from models.cutting import cuts
from models.hair import styles
from portraits import studio
from portraits.adornments import make as adornment_pictures
from portraits.bangs import make as bangs_pictures
from portraits.coloring import make as coloring_pictures
from portraits.coloring.make import dyed

BRAIDS = tuple(studio.Braids(look) for look in rows.LOOKS)
HAIRSTYLES = {style.id: style for style in (*styles.FINAL, *(cut.final for cut in cuts.CUTS), *BRAIDS)}
VIEWS = {cut.final.id: cut.best_side for cut in cuts.CUTS}  # cuts show best from their own side
BANGS = {bangs.id: bangs for row in bangs_styles.STYLES.values() for bangs in row}


def read(path):
    return json.loads((CONTENT / path).read_text())


class Look:
    """Who a stage's customer is, and what her hair is like when she sits down."""

    def __init__(self, stage, path):
        self.customer = f"models/customers/{Path(stage['customer']).stem}.glb"
        self.material = read(stage["hairColor"])["material"]
        self.folder = Path("pictures/looks", Path(stage["customer"]).stem, Path(stage["hairColor"]).stem)
        # Streaks that the player is to match are hers from the start, so that every picture of the stage agrees.
        self.streaked = "KTipExtension" in stage["states"] and not stage.get("noReferenceKtipLevel", False)
        self.path = path
        self.final = self.worn(HAIRSTYLES.get(read(stage["hairFinal"])["id"]))
        streaks = self.streaked and (stage["ktipId"], *stage["ktipColorsId"])
        self.what = (self.customer, self.material, streaks)  # what her pictures show, but for the style

    def worn(self, style):
        """The style as it is on her at the end of the stage."""
        return studio.Streaked(style, self.path) if style and self.streaked else style

    def file(self, name):
        return self.folder / Path(name).name

    def icon(self, style):
        return studio.icon(style, self.material, self.customer)

    def reference(self):
        return studio.reference(self.final, studio.FROM_FRONT, self.material, customer=self.customer)

    def bangs_icon(self, bangs):
        return bangs_pictures.icon(self.final, bangs, self.material, self.customer)


class Pictures:
    """What each file is to show. A file asked for twice must be asked for alike, or one of the stages would be wrong."""

    def __init__(self):
        self.wanted = {}

    def want(self, path, what, make):
        """`make` gives the picture: an array of pixels, or a picture already in its colours."""
        if self.wanted.setdefault(str(path), (what, make))[0] != what:
            raise ValueError(f"{path} is wanted as {what} and as {self.wanted[str(path)][0]}")

    def make(self):
        for path, (_, make) in sorted(self.wanted.items()):
            picture = make()
            if isinstance(picture, np.ndarray):
                png.write_paletted(CONTENT / path, picture)
            else:
                picture.save(CONTENT / path, optimize=True)


def wants_of_stage(stage, path, pictures, in_the_round):
    look = Look(stage, path)
    games = stage["states"]
    request = read(stage["customerRequest"]) if "customerRequest" in stage else {}
    if "phoneSprite" in request:
        want_phone(stage, request, look, pictures)
    # The looks of stages that nobody plays are not worth their download: those take the styles' own pictures.
    if not in_the_round:
        return
    if "HairExtensionPath" in games:
        want_extension_choice(stage, look, pictures)
    if request.get("promptState") == "HairCutting":
        pictures.want(look.file(f"{look.final.model}_icon.png"), look.what, lambda: look.icon(look.final))
    if request.get("promptState") == "HairColoring":
        want_zones(request, look, pictures)
    if "WigMaster" in games:
        for bangs in (BANGS[bangs_id] for bangs_id in stage["wigMasterStrandStyles"]):
            make = lambda bangs=bangs: look.bangs_icon(bangs)
            pictures.want(look.file(f"{bangs.stem}_icon.png"), (*look.what, look.final.id), make)
    if "HairColoring" in games:
        want_coloring_styles(stage, look, pictures)
    if "Accessory" in games:
        want_worn_pieces((read(kind)["items"] for kind in stage["accessoriesTypes"]), look, pictures)
    if "Customization" in games:
        want_worn_pieces((read(kind)["items"] for kind in read("configs/customization.json")["itemTypes"]), look, pictures)


def want_extension_choice(stage, look, pictures):
    for style in (look.worn(HAIRSTYLES[style_id]) for style_id in stage["finalHairStyles"]):
        pictures.want(look.file(f"{style.model}_icon.png"), look.what, lambda style=style: look.icon(style))
    pictures.want(look.file(f"{look.final.model}_reference.png"), look.what, look.reference)


def want_coloring_styles(stage, look, pictures):
    """Her in each dye, and her shadow on the locked style."""
    if not look.final or (look.customer, look.final) == (studio.CUSTOMER, coloring_pictures.SAMPLE_HAIR):
        return
    bangs = first_bangs(stage)
    worn = lambda material: bangs_pictures.worn(bangs, material) if bangs else ()
    wearer = {"hair": look.final, "customer": look.customer, "worn": worn}
    what = (look.customer, look.final.id, bangs and bangs.id)
    for name, colors in coloring_pictures.BUTTONS.items():
        make = lambda colors=colors: coloring_pictures.button(coloring_pictures.bust(*colors, **wearer))
        pictures.want(look.file(f"{name}.png"), what, make)
    pictures.want(look.file("locked.png"), what, lambda: coloring_pictures.locked(**wearer))


def want_zones(request, look, pictures):
    """Where a colouring request puts its colours, on her own hair."""
    if not look.final or look.final == coloring_pictures.SAMPLE_HAIR:
        return
    for name in (Path(image).stem for image in request["promptImages"]):
        make = lambda name=name: coloring_pictures.zone(name, look.final)
        pictures.want(look.file(f"{name}.png"), look.final.id, make)


def want_worn_pieces(item_lists, look, pictures):
    """The pieces whose icons show them on a face or in the hair, on hers. Her hair is left out where the kit has none."""
    for items in item_lists:
        for item in (read(item) if isinstance(item, str) else item for item in items):
            name = Path(item["icon"]).stem
            if name in adornment_pictures.ON_A_FACE + adornment_pictures.ON_THE_HAIR:
                wearer = (look.customer, look.final, look.material)
                make = lambda name=name, wearer=wearer: np.array(adornment_pictures.icon(name, wearer=wearer))
                pictures.want(look.file(f"{name}.png"), (*look.what, look.final and look.final.id), make)


def want_phone(stage, request, look, pictures):
    """What she holds up is what she leaves with: the right choice of the request's game, on her."""
    state = request["promptState"]
    material, bangs, yaw, bottom = look.material, None, VIEWS.get(look.final.id, studio.FROM_FRONT), 0.58
    if state == "HairColoring":
        material = dyed(request["conditionId"], *map(read, request["colorIds"]))
    if state == "WigMaster":
        # Her face close, to show the bangs.
        bangs, yaw, bottom = BANGS[request["conditionId"]], 0, 0.36
    else:
        bangs = first_bangs(stage)
    worn = bangs_pictures.worn(bangs, material) if bangs else ()
    make = lambda: studio.reference(look.final, yaw, material, bottom, worn, look.customer)
    what = (look.customer, json.dumps(material), look.final.id, bangs and bangs.id)
    pictures.want(request["phoneSprite"], what, make)


def first_bangs(stage):
    """Bangs that a stage offers and asks nothing of: the first on offer, for a picture of what follows."""
    return BANGS[stage["wigMasterStrandStyles"][0]] if "WigMaster" in stage["states"] else None


def unmade_looks_of_requests(pictures):
    """Pictures of a customer that a request names, but that nothing here makes."""
    for path in sorted((CONTENT / "configs/requests").glob("*.json")):
        request = json.loads(path.read_text())
        for picture in (*request.get("promptImages", ()), *filter(None, [request.get("phoneSprite")])):
            if picture.startswith("pictures/looks/") and picture not in pictures.wanted:
                yield f"{path.name}: {picture}"


def main():
    pictures = Pictures()
    round_of_stages = read("configs/stages.json")["stages"]
    for path in sorted((CONTENT / "configs/stages").glob("*.json")):
        stage = str(path.relative_to(CONTENT))
        wants_of_stage(read(stage), stage, pictures, stage in round_of_stages)
    if unmade := list(unmade_looks_of_requests(pictures)):
        raise ValueError("nothing makes " + ", ".join(unmade))
    pictures.make()


if __name__ == "__main__":
    main()
