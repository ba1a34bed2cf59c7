"""The tools in the player's hand."""
from kit.gltf import write_model
from models.tools import hand, needle, pick, plier

write_model("tools/needle", needle.nodes(), needle.clips())
write_model("tools/plier", plier.nodes())
write_model("tools/hand", hand.nodes(), hand.clips())
write_model("tools/pick", pick.nodes(), pick.clips())
