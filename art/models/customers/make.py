"""Makes the six customers and the clips that they share."""
from kit.gltf import write_model
from models.customers import model
from models.customers.cast import CAST
from models.customers.motion import clips

for customer in CAST:
    write_model(f"customers/{customer.name}", model.build(customer))
write_model("customers/clips", model.bare_rig(), clips.build())
