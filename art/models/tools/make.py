"""The tools that lay extensions."""
from kit.gltf import write_model
from models.tools import hand, needle, plier

write_model("tools/needle", needle.nodes(), needle.clips())
write_model("tools/plier", plier.nodes())
write_model("tools/hand", hand.nodes(), hand.clips())
