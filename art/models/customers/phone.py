"""The phone in her left hand. It is as big as a toy's, so that its picture reads from across the room."""
from kit import outlines, shapes
from kit.gltf import Node
from models.customers.finishes import gloss

SCREEN = (0.18, 0.24)  # metres
_BODY = (0.204, 0.31)
_DEPTH = 0.016


def phone(case_color):
    middle = _BODY[1] / 2
    case = shapes.slab(outlines.rounded_rectangle(*_BODY, 0.03, 4), _DEPTH, 0.007, 2, rounded_back=True)
    glass = shapes.polygon(outlines.rounded_rectangle(SCREEN[0] + 0.006, SCREEN[1] + 0.006, 0.006, 3))
    speaker = shapes.polygon(outlines.rounded_rectangle(0.045, 0.007, 0.0035, 3))
    heart = shapes.polygon(outlines.heart(0.08, 16)).rotated(yaw=180)
    parts = [
        gloss(case.moved(0, middle, 0), case_color),
        gloss(glass.moved(0, middle + 0.008, _DEPTH + 0.001), "#FFF6FB"),
        gloss(speaker.moved(0, _BODY[1] - 0.014, _DEPTH + 0.001), "#5A3A66"),
        gloss(heart.moved(0, middle + 0.05, -0.001), "#FFFFFF"),
    ]
    # A sprite is seen the right way round from its -z side.
    screen = Node("Screen", translation=(0, middle + 0.008, _DEPTH + 0.003), rotation=(0, 180, 0))
    return grip(Node("Phone", parts, [screen]))


def grip(*held):
    """At the middle of the phone's lower edge. Clips scale it: she carries the phone small and shows it large."""
    return Node("PhoneGrip", children=list(held), translation=(0.014, -0.06, 0), rotation=(0, 90, 180))
