#pragma once

#include "forms/form.h"
#include "forms/qt/qt_types.h"
#include "tests/support/widgets.h"

#include <QImage>

// A bare screen of a known client size for exercising the drawing layer.
class TestForm : public forms::Form {
  public:
    explicit TestForm(int width = 200, int height = 100) : Form("test", forms::kWhite) {
        WidgetOf(this)->resize(width, height);
    }
};

inline bool IsBackground(const QImage& image, int x, int y) {
    return image.pixelColor(x, y) == QColor(Qt::white);
}

// How far a pixel has moved from white towards a colour: 0 untouched, 1 fully that colour.
// Antialiased lines of width 1 often share their ink between two rows of pixels.
inline double ShareOf(const QColor& pixel, const QColor& color) {
    const double towards[3] = {color.redF() - 1, color.greenF() - 1, color.blueF() - 1};
    const double moved[3] = {pixel.redF() - 1, pixel.greenF() - 1, pixel.blueF() - 1};
    double dot = 0, norm = 0;
    for (int i = 0; i < 3; ++i) {
        dot += towards[i] * moved[i];
        norm += towards[i] * towards[i];
    }
    return norm == 0 ? 0 : dot / norm;
}

// True when some pixel within `radius` of (x, y) carries a good share of the given colour.
inline bool HasColorNear(const QImage& image, int x, int y, forms::Color color, int radius = 1) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < image.width() && py < image.height() &&
                ShareOf(image.pixelColor(px, py), forms::ToQt(color)) > 0.3)
                return true;
        }
    return false;
}
