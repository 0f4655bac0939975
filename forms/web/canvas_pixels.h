#pragma once

namespace forms {
class Canvas;
}

namespace forms::web {

// The number by which the page knows the canvas element of a form's picture.
int PictureOf(const Canvas& canvas);
// What the canvas drew during an event goes onto its picture before the page is painted.
void FinishPicture(const Canvas& canvas);

} // namespace forms::web
