#pragma once

#include <string_view>

#include "platform/core/color.hpp"
#include "platform/core/math.hpp"
#include "platform/inject/container.hpp"

namespace tresses {

class AnnouncementsSpawner;

/// Short texts that float over the interface. Positions are fractions of the screen, from the lower left.
class IAnnouncementsService : public Service {
 public:
  virtual void RegisterLabelSpawner(AnnouncementsSpawner& spawner) = 0;

  virtual void Show(std::string_view text) = 0;
  virtual void Show(std::string_view text, Color color) = 0;
  virtual void Show(std::string_view text, Vec2 position) = 0;
  virtual void Show(std::string_view text, Color color, Vec2 position) = 0;
  /// One of the configured words of praise.
  virtual void ShowSuccessAnnouncement() = 0;
  virtual void ShowNoCashAnnouncement() = 0;
};

}  // namespace tresses
