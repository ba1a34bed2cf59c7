#include "platform/render/texture.hpp"
#include "platform/scene/template.hpp"

// Records for the content of a braid salon. They are data only: no code reads them, so nothing in them is
// required.
namespace tresses {

struct Char_SO : Config {
  Optional<Template<>> characterPrefab, scalp;
  Vec3 cornRowPos = kZero;
  std::vector<Vec3> extensionPos;

  REFLECT(Char_SO, characterPrefab, scalp, cornRowPos, extensionPos)
};

/// One choice of cornrows.
struct Conrow_SO : Config {
  int id = 0;
  Optional<Template<>> hairBraid, hairCard;
  Optional<Asset<Texture>> buttonImage;

  REFLECT(Conrow_SO, id, hairBraid, hairCard, buttonImage)
};

struct ColorClass {
  Color baseColor, wetColor;

  REFLECT(ColorClass, baseColor, wetColor)
};

struct ColorList : Config {
  std::vector<ColorClass> SelectionColors;

  REFLECT(ColorList, SelectionColors)
};

/// Gives a number to a config of any type.
struct level {
  int id = 0;
  Optional<Asset<Config>> i;

  REFLECT(level, id, i)
};

struct Level_SO : Config {
  enum class GamePlaySteps { SelectCornrow, SelectExtension, AdjustExtension, StyleHair };
  BOOST_DESCRIBE_NESTED_ENUM(GamePlaySteps, SelectCornrow, SelectExtension, AdjustExtension, StyleHair)

  std::vector<GamePlaySteps> steps;
  Optional<Asset<Char_SO>> levelChar;

  REFLECT(Level_SO, steps, levelChar)
};

struct OptionStep_SO : Config {
  enum class OptionType { LaserEngrave, SkinSelection };

  REFLECT(OptionStep_SO)
};

REGISTER_TYPE(Char_SO);
REGISTER_TYPE(Conrow_SO);
REGISTER_TYPE(ColorList);
REGISTER_TYPE(Level_SO);
REGISTER_TYPE(OptionStep_SO);

/// A step that says all by its type.
#define MARKER_STEP(Name) \
  struct Name : Config {  \
    REFLECT(Name)         \
  };                      \
  REGISTER_TYPE(Name)

MARKER_STEP(SelectCharm_SO);
MARKER_STEP(SelectEaringShapeAndColor_SO);
MARKER_STEP(SelectEaringSize_SO);
MARKER_STEP(SelectEaringType_SO);
MARKER_STEP(SelectHole_SO);

}  // namespace tresses
