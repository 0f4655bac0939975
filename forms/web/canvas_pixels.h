#pragma once

namespace forms {
class Canvas;
}

namespace forms::web {

// The number by which the page knows the canvas element of a form's picture.
int PictureOf(const Canvas& canvas);

} // namespace forms::web
