"""Every clip, by the name that the animator knows it by."""
from kit.gltf import Channel, Clip
from models.customers.motion import acting, moving
from models.customers.motion.baking import body_clip, face_clip
from models.customers.motion.pose import keyed
from models.customers.motion.stances import AMAZED, BEAMING, CONTENT, GLUM, LAUGHING, SEATED, SHOCKED, WINCING

# (seconds, to her left, up): where the eyes dart when nothing holds them. They keep coming back to the player.
_GLANCES = (
    *((1.6, 0.55, 0.1), (2.5, 0, 0)),
    *((4.9, -0.5, 0.35), (5.6, -0.6, -0.05), (6.3, 0, 0)),
    *((8.8, 0.3, 0.45), (9.6, 0, 0)),
)
_BLINKS = (1.55, 4.3, 6.25, 6.6, 9.5)
# (seconds into a blink, how far shut)
_BLINK = ((0, 0), (0.06, 1), (0.1, 1), (0.16, 0.3), (0.24, 0))
_EYE_LOOP_SECONDS = 11


def build():
    return [*_body_clips(), *_face_clips(), *_eye_clips()]


def _body_clips():
    acts = {
        "Stand": acting.standing(),
        "Wave": acting.wave(),
        "Curtsy": acting.curtsy(),
        "ShowPhone": acting.show_phone(),
        "Delighted": acting.delighted(acting.AT_EASE),
        "Disappointed": acting.disappointed(acting.AT_EASE),
        "Seated": acting.seated(),
        "SeatedPosing": acting.posing(),
        "SeatedDelighted": acting.delighted(SEATED),
        "SeatedDisappointed": acting.disappointed(SEATED),
    }
    return [
        body_clip("Walk", moving.WALK_SECONDS, moving.walk),
        body_clip("SitDown", 1.1, moving.sit_down()),
        body_clip("StandUp", moving.SIT_SECONDS, moving.stand_up()),
        *(body_clip(name, keys[-1][0], keyed(*keys)) for name, keys in acts.items()),
    ]


def _face_clips():
    faces = {
        "FaceHappy": acting.expression((0.1, 0.18, BEAMING), (0.3, 0.95, LAUGHING), (1.1, 1.6, BEAMING)),
        "FaceAmazed": acting.expression((0.18, 0.7, AMAZED), (0.88, 1.5, CONTENT)),
        "FaceUnhappy": acting.expression((0.15, 0.45, SHOCKED), (0.58, 0.9, WINCING), (1.05, 1.7, GLUM)),
    }
    return [face_clip(name, keys[-1][0], keyed(*keys)) for name, keys in faces.items()]


def _eye_clips():
    looks = {"LookLeft": (1, 0, 0), "LookRight": (-1, 0, 0), "LookUp": (0, 1, 0), "LookDown": (0, -1, 0)}
    stills = [_control_clip(name, "Gaze", [(0, gaze)]) for name, gaze in looks.items()]
    darts = [(0, (0, 0, 0))]
    for time, left, up in _GLANCES:
        darts += [(time, darts[-1][1]), (time + 0.1, (left, up, 0))]
    blinks = [(0, (0, 0, 0))]
    for time in _BLINKS:
        blinks += [(time + delay, (shut, 0, 0)) for delay, shut in _BLINK]
    return [*stills, _control_clip("Wander", "Gaze", darts), _control_clip("Blink", "Blink", blinks)]


def _control_clip(name, node, keys):
    """The last key is held until the eyes' loop ends."""
    times, values = zip(*keys, (_EYE_LOOP_SECONDS, keys[-1][1]))
    return Clip(name, [Channel(node, "translation", times, values)])
