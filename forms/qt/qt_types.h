#pragma once

#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/pixels.h"
#include "forms/segment_clip.h"
#include "forms/text.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

// The forms layer's values as Qt takes them, for the Qt back end only.
namespace forms {

inline QColor ToQt(Color c) { return QColor(c.red, c.green, c.blue); }
inline Color FromQt(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

inline QString ToQt(const Text& text) { return QString::fromStdString(text.Utf8()); }
inline Text FromQt(const QString& text) { return text.toStdString(); }

inline QFont ToQt(const Font& designed) {
    QFont font(QString::fromStdString(designed.family));
    font.setPointSizeF(designed.pointSize);
    font.setBold(designed.bold);
    font.setItalic(designed.italic);
    return font;
}

inline QPointF ToQt(Point2 pixel) { return {pixel.x, pixel.y}; }
inline Point2 FromQt(const QPointF& pixel) { return {pixel.x(), pixel.y()}; }

inline QSize ToQt(PixelSize size) { return {size.width, size.height}; }
inline QRectF ToQt(const PixelBox& box) { return {box.left, box.top, box.width, box.height}; }
inline PixelBox FromQt(const QRectF& box) { return {box.x(), box.y(), box.width(), box.height()}; }

} // namespace forms
