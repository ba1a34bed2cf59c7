"""A sunny street, pale enough to stay behind whoever stands in front of it."""
from kit import svg

# x, width, height, wall, roof
HOUSES = (
    (40, 104, 128, "#FFE6B8", "#FFB99A"),
    (150, 88, 168, "#FFD3E0", "#D9B3F2"),
    (330, 100, 138, "#DCD0FA", "#FFB9CD"),
    (590, 92, 166, "#FFE6B8", "#FFADB9"),
    (688, 106, 124, "#FFD3E0", "#A9D8F5"),
    (880, 98, 156, "#CDF1EA", "#C9B5F5"),
)
# x, size, blossom or leaf
TREES = ((8, 0.9, False), (282, 1.15, True), (470, 0.8, False), (548, 1.0, True), (836, 1.1, True), (1005, 0.9, False))
# x, y, size
CLOUDS = ((90, 205, 1.0), (270, 150, 0.7), (415, 262, 0.8), (622, 215, 0.95), (800, 160, 0.7), (935, 250, 0.9))


def draw(width, height):
    ground = height - 62
    far_hills = f"M0,470 Q130,385 290,450 T600,440 T{width},430 V{height} H0Z"
    return "".join(
        [
            svg.rect(0, 0, width, height, fill=svg.vertical((0, "#8FD3F7"), (0.4, "#B5E5F8"), (0.75, "#F3FBF4"))),
            *(svg.place(_cloud(), x, y, size) for x, y, size in CLOUDS),
            svg.path(far_hills, "#CDEFDD"),
            *(svg.place(_house(*house), x, ground) for x, *house in HOUSES),
            *(svg.place(_tree(blossom), x, ground, size) for x, size, blossom in TREES),
            *(_bush(x, ground) for x in range(0, width + 1, 44)),
            svg.rect(0, ground, width, height - ground, fill=svg.vertical("#A9E6A6", "#C4F0B0")),
        ]
    )


def _cloud():
    puffs = svg.circle(-26, -8, 22) + svg.circle(6, -18, 30) + svg.circle(36, -4, 19) + svg.rect(-62, -10, 126, 28, 14)
    return svg.group(puffs, fill=svg.between((0, -30), (0, 20), "#FFFFFF", "#FFFFFF", "#ECF1FF"))


def _house(width, height, wall, roof):
    parts = svg.rect(0, -height, width, height, 4, wall)
    parts += svg.rect(width * 0.8, -height, width * 0.2, height, 4, "#9466E0", opacity=0.07)
    parts += svg.plump(svg.polygon([(-2, -height), (width / 2, -height - 40), (width + 2, -height)]), roof, 12)
    parts += svg.circle(width / 2, -height - 14, 7, "#FFFAF5")
    for y in range(-height + 22, -50, 46):
        for x in (width * 0.3, width * 0.7):
            parts += svg.line(f"M{x - 10},{y + 28} v-18 a10,10 0 0 1 20,0 v18Z", "#FFFFFF", 4, "#BDE6F8")
    return parts


def _tree(blossom):
    light, dark = ("#FFDCE8", "#FFB0CB") if blossom else ("#BFEFB4", "#86D7A6")
    crown = svg.circle(0, -140, 36) + svg.circle(-28, -108, 30) + svg.circle(28, -110, 31) + svg.circle(0, -96, 28)
    spots = ((-12, -150), (16, -128), (-32, -110), (30, -100))
    petals = "".join(svg.circle(x, y, 3.5, "#FFFFFF", opacity=0.75) for x, y in spots)
    trunk = svg.line("M0,0 V-80", "#D9AE9C", 10)
    return trunk + svg.group(crown, fill=svg.between((-20, -170), (15, -75), light, dark)) + petals


def _bush(x, ground):
    return svg.circle(x, ground, 26 + x * 7 % 11, svg.vertical("#A8E6B0", "#6FCB9A"))
