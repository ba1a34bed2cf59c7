"""The braiding game's hair: for each look an afro in parts, the braids under it, their paths and cameras."""
import numpy as np

from kit import occlusion
from kit.gltf import Node, write_model
from kit.mesh import merge
from models.braids import afro, plait, rows, templates
from models.hair import assembly


def nodes(look):
    cap = merge([plait.bed(row, look.rows) for row in look.rows])
    braids = [plait.mesh(row, look.rows) for row in look.rows]
    braids = occlusion.bake(braids, reach=0.022, occluders=[braids, cap], rays=20, lift=0.0006)
    yield Node("Cap", cap)
    for index, (row, curls, braid) in enumerate(zip(look.rows, afro.puffs(look.rows), braids)):
        yield Node(f"Curls{index}", curls)
        yield Node(f"Braid{index}", braid.but(occlusion=np.minimum(braid.occlusion, assembly.MOST_OPEN)))
        yield Node(f"Cuff{index}", plait.cuff(row))


afro.write_curls()
for each in rows.LOOKS:
    write_model(f"braids/{each.name}", list(nodes(each)))
    templates.write_look(each)
templates.write_loose_afro(rows.CORNROWS)
