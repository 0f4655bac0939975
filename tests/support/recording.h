#pragma once

#include "forms/canvas.h"
#include "forms/draw_recorder.h"
#include "forms/qt/qt_types.h"

#include <QString>
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace forms {
// Names the colour of a failed check.
inline void PrintTo(Color c, std::ostream* out) {
    *out << "RGB(" << int(c.red) << ", " << int(c.green) << ", " << int(c.blue) << ")";
}
} // namespace forms

// Tests read what the screens asked to draw, not their pixels: a picture is judged by its lines,
// arcs and texts in the screen's own units.

// Records what the given surfaces draw, in one sequence, while the object lives.
class Recording {
  public:
    explicit Recording(std::vector<forms::Canvas*> surfaces) : surfaces_(std::move(surfaces)) {
        for (forms::Canvas* surface : surfaces_)
            surface->SetRecorder(&ops);
    }
    ~Recording() {
        for (forms::Canvas* surface : surfaces_)
            surface->SetRecorder(nullptr);
    }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    forms::DrawRecording ops;

  private:
    std::vector<forms::Canvas*> surfaces_;
};

// What a surface shows after its latest clearing: an earlier picture is wiped by the Cls.
inline forms::DrawRecording AfterLastCls(const forms::DrawRecording& ops) {
    const auto cls = std::find_if(ops.rbegin(), ops.rend(), [](const forms::DrawOp& op) {
        return op.kind == forms::DrawOp::Kind::Cls;
    });
    return forms::DrawRecording(cls.base(), ops.end());
}

inline std::vector<forms::DrawOp> OfKind(const forms::DrawRecording& ops,
                                         forms::DrawOp::Kind kind) {
    std::vector<forms::DrawOp> found;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(found),
                 [kind](const forms::DrawOp& op) { return op.kind == kind; });
    return found;
}

// The lines of one colour, in drawing order.
inline std::vector<forms::DrawOp> LinesIn(const forms::DrawRecording& ops, forms::Color color) {
    std::vector<forms::DrawOp> lines;
    for (const forms::DrawOp& op : OfKind(ops, forms::DrawOp::Kind::Line))
        if (op.color == color)
            lines.push_back(op);
    return lines;
}

// The arcs among the circles drawn, in drawing order.
inline std::vector<forms::DrawOp> ArcsOf(const forms::DrawRecording& ops) {
    std::vector<forms::DrawOp> arcs;
    for (const forms::DrawOp& op : OfKind(ops, forms::DrawOp::Kind::Circle))
        if (op.isArc)
            arcs.push_back(op);
    return arcs;
}

inline std::vector<QString> PrintedTexts(const forms::DrawRecording& ops) {
    std::vector<QString> texts;
    for (const forms::DrawOp& op : OfKind(ops, forms::DrawOp::Kind::Print))
        texts.push_back(forms::ToQt(op.text));
    return texts;
}

// Where a text was printed last, and so where it stands when printed more than once.
inline std::optional<forms::DrawOp> LastPrint(const forms::DrawRecording& ops,
                                              const forms::Text& text) {
    const auto found = std::find_if(ops.rbegin(), ops.rend(), [&text](const forms::DrawOp& op) {
        return op.kind == forms::DrawOp::Kind::Print && op.text == text;
    });
    return found == ops.rend() ? std::nullopt : std::optional(*found);
}
