/*
 * Moves a customer along a path by a progress from 0 to 1, reports the end once, and switches her
 * phone on with a picture.
 */
#include "flow/customers/customer_view.hpp"

#include "platform/animation/animator.hpp"

namespace tresses {

REGISTER_TYPE(CustomerView);
REGISTER_TYPE(CustomerPhoneView);

void CustomerView::SetPath(CustomersPath& path, float pathProgressSpeed) {
  _currentPath = path;
  _currentPathProgress = 0;
  _currentPathMoveSpeed = pathProgressSpeed;
  _pathEnded = false;
  animationController->UpdateAnimationPath(path.id);
  // The camera may cut in this very frame, and must not catch her where she was.
  StandOnPath();
}

void CustomerView::OnFrame() {
  if (!_currentPath || _pathEnded) return;
  const auto pointCount = static_cast<float>(_currentPath->pathPoints.size());
  // Dividing by the point count turns points per second into progress: at speed 4, a path of 8
  // points gains 0.5 a second and takes 2 seconds.
  _currentPathProgress = Clamp01(_currentPathProgress + Time::Delta() * _currentPathMoveSpeed / pointCount);
  StandOnPath();
  if (_currentPathProgress < 1) return;
  // Set before the event, so that a listener may call SetPath and its new walk is not marked as
  // ended.
  _pathEnded = true;
  OnPathEndReached.Raise(*_currentPath);
}

void CustomerView::StandOnPath() {
  transformCached->SetPosition(_currentPath->GetPositionForProgress(_currentPathProgress));
  transformCached->SetRotation(_currentPath->GetRotationForProgress(_currentPathProgress));
}

void CustomerPhoneView::ShowPhone(const Asset<Texture>& picture) {
  _viewObject->SetActive(true);
  _screenRenderer->sprite = picture;
}

}  // namespace tresses
