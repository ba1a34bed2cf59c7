"""The binary half of a model file, with the tables that describe it."""
import numpy as np

VERTICES = 34962
INDICES = 34963

_COMPONENT_TYPES = {"int8": 5120, "uint8": 5121, "int16": 5122, "uint16": 5123, "uint32": 5125, "float32": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


class Buffer:
    def __init__(self):
        self.data = bytearray()
        self.views = []
        self.accessors = []
        self._known = {}

    def add(self, values, dtype="float32", target=None, normalized=False, bounds=False):
        """Stores one element a row and returns its accessor. Equal arrays are stored once."""
        values = np.reshape(values, (len(values), -1))
        if not np.isfinite(values).all():
            raise ValueError("a model's data holds NaN or infinity")
        if normalized:
            steps = np.clip(values, -1 if dtype.startswith("int") else 0, 1) * np.iinfo(dtype).max
            # A value such as sin(30) lies halfway between two steps, and its last bit varies from run to run.
            values = np.round(np.round(steps, 6))
        values = values.astype(dtype)
        key = (values.tobytes(), values.shape, dtype, target, normalized, bounds)
        if key not in self._known:
            self._known[key] = len(self.accessors)
            self.accessors.append(self._accessor(values, target, normalized, bounds))
        return self._known[key]

    def _accessor(self, values, target, normalized, bounds):
        accessor = {
            "bufferView": self._view(values, target),
            "componentType": _COMPONENT_TYPES[values.dtype.name],
            "count": len(values),
            "type": _ELEMENT_TYPES[values.shape[1]],
        }
        if normalized:
            accessor["normalized"] = True
        if bounds:
            accessor.update(min=values.min(0).tolist(), max=values.max(0).tolist())
        return accessor

    def _view(self, values, target):
        view = {"buffer": 0, "byteOffset": len(self.data)}
        if target:
            view["target"] = target
        # Each vertex of an attribute must start on a multiple of four bytes.
        padding = -values.shape[1] * values.itemsize % 4
        if target == VERTICES and padding:
            values = np.pad(values, ((0, 0), (0, padding // values.itemsize)))
            view["byteStride"] = values.shape[1] * values.itemsize
        view["byteLength"] = values.nbytes
        self.data += values.tobytes() + bytes(-values.nbytes % 4)
        self.views.append(view)
        return len(self.views) - 1
