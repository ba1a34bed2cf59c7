"""Makes the idle salons with their decorations, the name signs and the work station."""
from models.idle import assembly
from models.idle.salons import miami, new_york, paris

for name, module in (("paris", paris), ("new_york", new_york), ("miami", miami)):
    assembly.write_salon(name, module.build())
for sign in assembly.SIGN_COLORS:
    assembly.write_sign(sign)
assembly.write_station()
