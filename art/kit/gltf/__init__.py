"""Writes models as binary glTF: write_model("chair", [Node(...)], clips=[Clip(...)])."""
from kit.gltf.model import Channel, Clip, Node
from kit.gltf.writer import encode, write_model

__all__ = ["Channel", "Clip", "Node", "encode", "write_model"]
