"""The cutting game: the scissors, and for each cut its hair before and after, its path and its dotted line."""
from kit.gltf import write_model
from models.cutting import cuts, hair, scissors, templates

write_model("tools/scissors", scissors.nodes())
write_model("tools/cutting_dot", scissors.dot_nodes())

for cut in cuts.CUTS:
    overgrown = hair.overgrown_nodes(cut)
    names = [node.name for node in overgrown]
    write_model(cut.overgrown.model, overgrown)
    write_model(cut.final.model, hair.final_nodes(cut))

    templates.write(f"hair/styles/{cut.name}_overgrown", templates.plain_hair(cut.overgrown, names))
    templates.write(f"hair/styles/{cut.name}_cuttable", templates.cuttable_hair(cut.overgrown, names))
    templates.write(f"hair/styles/{cut.final.id.lower()}", templates.final_hair(cut.final))
    templates.write(f"minigames/cutting/{cut.name}_path", templates.path(cut))
    templates.write(f"minigames/cutting/{cut.name}_line", templates.colliders(cut))
