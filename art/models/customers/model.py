"""Puts one customer together."""
from kit import occlusion
from kit.gltf import Node
from models.customers import body, hands, head, rig
from models.customers.finishes import shadow
from models.customers.phone import grip, phone
from models.customers.wardrobe.garments import CREW_NECK


def build(customer):
    face = head.face(customer.skin, customer.nose_width)
    rest = [head.ears(customer.skin), hands.hands(customer.skin, customer.accent), customer.outfit(customer.skin)]
    everything = [face, rest]
    # The face's grid is too coarse at the sides to take the shade of ears and earrings.
    face = occlusion.bake(face, reach=0.1, occluders=[face, body.neck(customer.skin, CREW_NECK)], blur=4)
    rest = occlusion.bake(rest, reach=0.12, occluders=everything, rays=48, blur=2, lift=0.004)
    return [
        *rig.skeleton(phone(customer.accent)),
        Node("Shadow", shadow(0.36)),
        Node("Face", _named(face, customer)),
        Node("Body", _named(rest, customer)),
    ]


def bare_rig():
    """Every node that a clip moves, and no mesh."""
    return [*rig.skeleton(grip()), Node("Shadow")]


def _named(meshes, customer):
    return [mesh.but(material=mesh.material.format(name=customer.name)) for mesh in meshes]
