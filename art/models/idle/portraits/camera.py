"""Takes pictures on nothing with the game's own renderer."""
import json
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image

from kit.vectors import direction
from portraits.studio import SNAPSHOT


def photograph(subject, target, yaw, elevation, span, size, distance, *flags):
    """`span` is the height of the view at the target, in metres."""
    options = {
        "from": ",".join(map(str, target + direction(yaw, elevation) * distance)),
        "at": ",".join(map(str, target)),
        "fov": np.degrees(2 * np.arctan(span / 2 / distance)),
        "size": "{}x{}".format(*size),
    }
    with tempfile.TemporaryDirectory() as folder:
        output = Path(folder) / "picture.png"
        command = [SNAPSHOT, json.dumps(subject), "--transparent", "-o", output, *flags]
        subprocess.run(
            command + [f"--{name}={value}" for name, value in options.items()], check=True, stdout=subprocess.DEVNULL
        )
        return Image.open(output).convert("RGBA")
