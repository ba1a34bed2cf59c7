"""The K-tip game: its applicator, layouts, strands and their colours, and the style that takes them lock by lock."""
import numpy as np

from kit.gltf import write_model
from models.hair import assembly, colors, streaks, styles
from models.hair.colors import HairColor
from models.ktip import applicator, layouts
from models.strands import templates

TEMPLATES = "templates/minigames/ktip"
COLORS = (
    HairColor("pink", "#FF4F9E", "#FFDDF0", ("#FF5CA8", "#FF78B8", "#FFA8D2")),
    HairColor("violet", "#9150F2", "#EADAFF", ("#9A5CF6", "#AC78FA", "#CCA8FF")),
    HairColor("teal", "#1CCDBA", "#D8FFF6", ("#28D6C2", "#48E2CE", "#90F2E0")),
    HairColor("yellow", "#FFC62E", "#FFF6D0", ("#FFCC3A", "#FFD858", "#FFE890")),
    HairColor("orange", "#FF7F36", "#FFE2C4", ("#FF883E", "#FF9C52", "#FFBE84")),
    HairColor("blue", "#3496FF", "#D4EEFF", ("#40A0FF", "#5CB4FF", "#9AD4FF")),
    HairColor("lime", "#84DC38", "#F0FFD0", ("#8EE242", "#A4EA5A", "#C8F490")),
)
# It has an outer lock for each strand of a layout.
LOCK_BY_LOCK = styles.Style(
    "Dahlia_Bob", styles.CENTRE, 0.22, layering=-0.015, flare=0.03,
    curl=-70, tip_length=0.055, raggedness=0.008, wisps=0, back_locks=12, front_locks=4,
)
STYLES = [*(style for style in styles.FINAL if style.id.startswith(("Rose", "Jasmine"))), LOCK_BY_LOCK]
STRAND_WIDTH = 0.05
# The game pitches a K-tip by 90 degrees, so that its paint runs down the hair: z is down, and x leaves the head.
ROOT_AXES = np.array([(0, 1, 0), (0, 0, -1), (-1, 0, 0)])


def lock_by_lock_template(nodes):
    names = [node.name for node in nodes]
    view = {"transformCached": ".", "gameObjectCached": ".", "additionalRenderers": names}
    components = {"HairBaseView": view, "VertexPeinting": {"oneToOneRends": names[2:]}}
    return {"template": f"models/{LOCK_BY_LOCK.model}.glb", "components": components}


write_model("tools/ktip", applicator.nodes(), applicator.clips())
colors.write_materials(COLORS, "materials/ktip")
streaks.write_bonded()
for layout in layouts.LAYOUTS:
    templates.write(f"{TEMPLATES}/layouts/{layout.id.lower()}.json", layouts.template(layout))
for style in STYLES:
    for zone in layouts.ZONES:
        name = f"{style.id.split('_')[0]}_{zone.name}".lower()
        templates.write(f"{TEMPLATES}/strands/{name}.json", templates.template(style, zone, STRAND_WIDTH, ROOT_AXES))
style_nodes = assembly.lock_by_lock_nodes(LOCK_BY_LOCK)
write_model(LOCK_BY_LOCK.model, style_nodes)
templates.write(f"templates/hair/styles/{LOCK_BY_LOCK.id.lower()}.json", lock_by_lock_template(style_nodes))
