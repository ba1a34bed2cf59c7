"""What the accessory and customization games put on a customer: a model for each piece."""
import json

from kit import occlusion
from kit.gltf import Node, write_model
from kit.mesh import flatten
from kit.paths import CONTENT
from models.adornments import headwear, wearables

OCCLUSION_REACH = 0.012


def write_piece(piece):
    meshes = flatten(piece())
    solids = occlusion.bake([mesh for mesh in meshes if mesh.material != wearables.LENS], OCCLUSION_REACH, rays=16, lift=0.0006)
    write_model(f"adornments/{piece.__name__}", Node("Piece", solids + [mesh for mesh in meshes if mesh.material == wearables.LENS]))


def write_item_template(name):
    template = {"template": f"models/adornments/{name}.glb", "components": {"CustomizationItemView": {"transformCached": "."}}}
    path = CONTENT / f"templates/minigames/customization/pieces/{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(template) + "\n")


for accessory in headwear.PIECES:
    write_piece(accessory)
for item in wearables.ON_HEAD + wearables.ON_NECK:
    write_piece(item)
    write_item_template(item.__name__)
