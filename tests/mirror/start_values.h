#pragma once

#include "app/forms/controls.h"
#include "app/forms/draw_recorder.h"
#include "app/introduction/eisagogiki.h"
#include "curves/simianaklasis.h"
#include "mirror/anaklasis.h"

#include <QPushButton>
#include <QString>
#include <vector>

// The screens are shared by every test of a run: each test starts from the curves screen as
// "How many points" opens it, with the mirror screen's controls at their designed values.
inline void OpenCurvesWithStartValues() {
    Anaklasis& mirror = anaklasis();
    mirror.Check2->SetValue(0);
    mirror.Check1->SetValue(0);
    mirror.protosimio->SetValue(70);
    mirror.DEYTEROSIMIO->SetValue(50);
    mirror.Allagigonias->SetValue(135);
    mirror.goniaaxona1->SetValue(120);
    mirror.deltagonia->SetValue(10);
    eisagogiki().Command1->click();
}

// Places the points and opens the mirror screen as "Total number of point" does.
inline void OpenMirror(int protosimio, int deyterosimio, int allagigonias) {
    OpenCurvesWithStartValues();
    Anaklasis& mirror = anaklasis();
    mirror.protosimio->SetValue(protosimio);
    mirror.DEYTEROSIMIO->SetValue(deyterosimio);
    mirror.Allagigonias->SetValue(allagigonias);
    simianaklasis().Command2->click();
}

inline std::vector<forms::DrawOp> OfKind(const forms::DrawRecording& ops,
                                         forms::DrawOp::Kind kind) {
    std::vector<forms::DrawOp> found;
    for (const forms::DrawOp& op : ops)
        if (op.kind == kind)
            found.push_back(op);
    return found;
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
        texts.push_back(op.text);
    return texts;
}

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
