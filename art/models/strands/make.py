"""The extension strands: for each final style, a template and a config for each zone of the head."""
from kit.documents import write
from models.hair import styles
from models.strands import roots
from models.strands.templates import template

MATERIAL = "materials/hair/caramel.json"  # until the stage's hair colour replaces it

for final_style in styles.FINAL:
    for head_zone in roots.ZONES:
        strand_id = f"{final_style.id.split('_')[0]}_{head_zone.name}"
        prefab = f"templates/strands/{strand_id.lower()}.json"
        write(prefab, template(final_style, head_zone))
        config = {"$type": "StrandConfig", "id": strand_id, "prefab": prefab, "material": MATERIAL}
        write(f"configs/strands/{strand_id.lower()}.json", config)
