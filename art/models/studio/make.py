"""The salon and its styling chair."""
from kit.gltf import write_model
from models.studio import chair, paintings, room

paintings.write()
write_model("chair", chair.build())
write_model("studio", room.build())
