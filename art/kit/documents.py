"""Writes templates and configs."""
import json

import numpy as np

from kit.paths import CONTENT


def rounded(values):
    return (np.round(values, 4) + 0.0).tolist()


def write(path, document):
    """One line for each component and anchor."""

    def block(value):
        if isinstance(value, dict):
            return "{\n" + ",\n".join(f'    "{key}": {json.dumps(item)}' for key, item in value.items()) + "\n  }"
        if isinstance(value, list):
            return "[\n" + ",\n".join(f"    {json.dumps(item)}" for item in value) + "\n  ]"
        return json.dumps(value)

    members = ",\n".join(f'  "{key}": {block(value)}' for key, value in document.items())
    (CONTENT / path).parent.mkdir(parents=True, exist_ok=True)
    (CONTENT / path).write_text("{\n" + members + "\n}\n")
