// Drawing with distances. Places on the face are in head units (0.16 m) from its middle, y up.

// The width of one pixel in those units; set once, before any branch.
float pixel = 1.0;

// How much of this pixel lies inside a shape, given the distance to its edge (negative inside).
float Cover(float edge) { return clamp(0.5 - edge / pixel, 0.0, 1.0); }

// The same for a shape whose edge is blurred over `blur` on either side.
float Soft(float edge, float blur) { return 1.0 - smoothstep(-blur - pixel * 0.5, blur + pixel * 0.5, edge); }

// 1 at the centre, fading to 0 on the ellipse.
float Blob(vec2 place, vec2 centre, vec2 radii) {
  vec2 offset = (place - centre) / radii;
  float falloff = max(1.0 - dot(offset, offset), 0.0);
  return falloff * falloff;
}

// A lash: it leaves `root` along `heading`, bends to its left by `curl` and tapers to a point.
float Lash(vec2 place, vec2 root, vec2 heading, float reach, float width, float curl) {
  vec2 offset = place - root;
  float along = dot(offset, heading) / reach;
  float across = dot(offset, vec2(-heading.y, heading.x)) - curl * reach * along * along;
  float halfWidth = width * (1.0 - along);
  return Cover(abs(across) - halfWidth) * clamp(2.0 * halfWidth / pixel, 0.0, 1.0) * step(-0.1, along);
}
