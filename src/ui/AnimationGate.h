#pragma once

class QWidget;

// What every animation of the kit obeys: at most 30 frames a second, and no frame painted that
// nobody can see (the widget hidden, its window minimised or not exposed). Animations keep their
// schedule while gated, so they show the right frame when seen again.
namespace AnimationGate {

constexpr double kFrameSeconds = 1.0 / 30.0;

// Whether a frame of the widget would reach the screen now.
bool canPaint(const QWidget* widget);

} // namespace AnimationGate
