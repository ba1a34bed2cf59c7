"""Idling, greeting and reacting. Each function gives the keys of one clip."""
from kit.vectors import lerp
from models.customers.motion import stances
from models.customers.motion.stances import SEATED, STANDING, foot, leaning

AT_EASE = leaning(STANDING, 1).but(right_arm=stances.ON_HIP)


def standing():
    breath = dict(chest=(-1.5, 0, 0), shrug=2.5)
    other_leg = leaning(STANDING, -1).but(right_arm=stances.ON_HIP)
    airy = lerp(stances.HANGING, stances.FLARED, 0.14)
    return [
        (0, AT_EASE),
        (1.3, AT_EASE.shifted(**breath, head=(0, 3, 0)).but(left_arm=airy)),
        (2.2, AT_EASE),
        (3.2, other_leg),
        (4.4, other_leg.shifted(**breath, head=(0, -3, 0)).but(left_arm=airy, mouth=(0, -0.4, 0), brows=(0.3, 0, 0))),
        (5.4, other_leg.but(mouth=(0, -0.4, 0))),
        (6.4, AT_EASE),
    ]


def seated():
    """Her spine and head stay exactly still, since the hair is being worked on."""
    kick, tuck = (0, 0.022, 0.11, -14, 0), (0, 0, -0.015, 4, 0)
    right, left = SEATED.shifted(right_foot=kick, left_foot=tuck), SEATED.shifted(left_foot=kick, right_foot=tuck)
    tapping = stances.ON_LAP + (0, 0, 0, 0, 0, 0, 14, -0.1, 0)
    quiet = dict(mouth=(0, -0.4, 0), brows=(0.2, 0, 0))
    return [
        (0, SEATED),
        (0.7, right.but(shrug=1.5)),
        (1.4, left.but(shrug=3)),
        (2.1, right.but(shrug=1.5)),
        (2.8, SEATED),
        (4.2, SEATED.but(shrug=3)),
        (4.6, SEATED.but(shrug=2.5, right_arm=tapping, **quiet)),
        (4.85, SEATED.but(shrug=2, **quiet)),
        (5.1, SEATED.but(shrug=1.4, right_arm=tapping, **quiet)),
        (5.35, SEATED.but(shrug=0.8, **quiet)),
        (6.6, SEATED.but(**quiet)),
        (7, SEATED),
    ]


def posing():
    """Seated with her knees to one side and her shoulders turned back to whoever is looking."""
    turned = SEATED.but(pelvis=(0, 12, 0), spine=(-1.5, -6, 1), chest=(-1, -5, 1), head=(0, -1, 5), **stances.BEAMING)
    turned = turned.but(right_foot=(0.07, 0.16, 0.37, 26, 20), left_foot=(-0.02, 0.165, 0.36, 30, 24))
    breathing = turned.shifted(chest=(-1.5, 0, -1), head=(0, 0, -2), shrug=3).but(mouth=(0, 0, 0))
    return [(0, turned), (1.6, breathing), (3.2, turned)]


def wave():
    greeting = AT_EASE.shifted(spine=(0, 0, 3), chest=(0, 0, 2), head=(0, 0, 1))
    greeting = greeting.but(left_arm=lerp(stances.HANGING, stances.FLARED, 0.3), shrug=4, **stances.BEAMING)
    inwards, outwards = greeting.but(right_arm=stances.WAVE_IN), greeting.but(right_arm=stances.WAVE_OUT)
    laughing = stances.LAUGHING
    waves = [outwards, inwards, outwards.but(**laughing), inwards.but(**laughing), outwards.but(**laughing), inwards]
    return [(0, AT_EASE), *((0.45 + 0.22 * beat, pose) for beat, pose in enumerate(waves)), (2.2, AT_EASE)]


def curtsy():
    ready = STANDING.but(arms=lerp(stances.HANGING, stances.FLARED, 0.6), **stances.BEAMING)
    ready = ready.but(left_foot=foot(-0.05, -0.06, 25, -7, 0.02))
    dip = ready.but(arms=stances.FLARED, left_foot=foot(-0.01, -0.19, 42, -14), **stances.CONTENT)
    dip = dip.shifted(hips=(0.015, -0.07, -0.04), pelvis=(5, 0, 0), spine=(7, 0, -3), head=(1, 0, -5))
    held = dip.shifted(hips=(0, -0.006, 0))
    return [(0, AT_EASE), (0.35, ready), (0.75, dip), (1.05, held), (1.5, ready), (1.9, AT_EASE)]


def show_phone():
    showing = AT_EASE.but(left_arm=stances.SHOWING, phone=1, brows=(0.4, 0, 0))
    glancing = showing.but(gaze=(0.9, -0.2, 0), head=(0, -5, 4), **stances.BEAMING)
    hoping = showing.but(shrug=4, head=(0, 0, 6), brows=(0.6, 0.35, 0)).shifted(chest=(-1.5, 0, 0))
    return [(0, showing), (0.9, showing), (1.1, glancing), (1.9, glancing), (2.1, showing), (3, hoping), (4, showing)]


def delighted(rest):
    """`rest` is the standing or seated pose that she starts and ends in."""
    upright = SEATED if rest.seated else STANDING
    crouch = upright.but(arms=stances.FISTS, spine=(5, 0, 0), shrug=5, **stances.AMAZED)
    cheer = upright.but(arms=stances.CHEERING, spine=(-4, 0, 0), head=(-3, 0, 4), shrug=8, **stances.LAUGHING)
    landed = cheer.but(spine=(3, 0, 0), shrug=3)
    if rest.seated:
        cheer = cheer.shifted(right_foot=(0, 0.09, 0.22, -20, 0), left_foot=(0, 0.05, 0.16, -15, 0))
    else:
        crouch, landed = (pose.shifted(hips=(0, -0.045, -0.02)) for pose in (crouch, landed))
        cheer = cheer.but(right_foot=foot(0.06, 0, 35, 7, 0.025), left_foot=(-0.1, 0.3, -0.24, 85, 0))
        cheer = cheer.shifted(hips=(0, 0.06, 0))

    def clap(arms, lean, face):
        return upright.but(arms=arms, spine=(0, 0, lean), head=(0, 0, lean * 1.2), shrug=5, **face)

    claps = [
        clap(stances.UNCLASPED, -2, stances.LAUGHING),
        clap(stances.CLASPED, -4, stances.LAUGHING),
        clap(stances.UNCLASPED, -2, stances.BEAMING),
        clap(stances.CLASPED, 1, stances.BEAMING),
        clap(stances.UNCLASPED, 3, stances.BEAMING),
        clap(stances.CLASPED, 4.5, stances.BEAMING),
    ]
    opening = [(0, rest), (0.32, crouch), (0.6, cheer), (0.88, landed)]
    return [*opening, *((1.2 + 0.16 * beat, pose) for beat, pose in enumerate(claps)), (2.35, claps[-1]), (2.9, rest)]


def disappointed(rest):
    upright = SEATED if rest.seated else STANDING
    gasp = upright.but(arms=stances.STARTLED, spine=(-4, 0, 0), head=(-3, 0, 0), shrug=10, **stances.SHOCKED)
    slump = upright.but(spine=(5, 0, 0), chest=(4, 0, 0), head=(5, 0, 0), shrug=-6, gaze=(0, -0.5, 0), **stances.GLUM)
    sulk = rest.but(arms=stances.ON_HIP, shrug=4, **stances.POUTING)

    def shake(side):
        return slump.shifted(chest=(0, 7 * side, 0), head=(-1, 4 * side, 0))

    return [
        (0, rest),
        (0.32, gasp),
        (0.7, gasp.shifted(spine=(-1, 0, 0))),
        (1.2, slump),
        (1.45, shake(1)),
        (1.75, shake(-1)),
        (2.2, sulk.shifted(chest=(0, 5, 0))),
        (2.8, sulk.but(gaze=(0.7, 0.2, 0)).shifted(chest=(0, 6, 0))),
        (3.3, rest.but(**stances.GLUM)),
    ]


def expression(*holds):
    """Keys of the face alone; a hold is (from, until, expression)."""
    return [(0, SEATED), *((time, SEATED.but(**face)) for *times, face in holds for time in times)]
