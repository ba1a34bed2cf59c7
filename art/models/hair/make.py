"""The hair styles, their colours and the hands that tie them."""
from kit.gltf import write_model
from models.hair import assembly, colors, hands, streaks, styles

streaks.write()
colors.write_materials()
for style in styles.INITIAL:
    write_model(style.model, assembly.hanging_nodes(style, assembly.INITIAL_CAP))
for style in styles.FINAL:
    write_model(style.model, assembly.hanging_nodes(style, assembly.FINAL_CAP))
write_model("hair/lifted_bun", assembly.lifted_nodes())
write_model("hair/tying_hands", hands.nodes(), hands.clips())
