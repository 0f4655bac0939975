#pragma once

#include "composite/prosegisisferas.h"
#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "mirror/tomes.h"
#include "tests/support/start_values.h"
#include "tests/support/widgets.h"

#include <QCheckBox>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

// The pictures the look changes most, each with the windows it draws on: the curves, the mirror
// with the school theory and its zoom window, and the composite mirror at its heaviest.
struct Picture {
    std::string name;
    std::function<void()> open;
    std::vector<forms::Form*> (*surfaces)();
};

inline void OpenSchoolTheoryWithTheBunch() {
    OpenMirror(70, 50, 135);
    QTest::mouseClick(WidgetOf(anaklasis().Check1), Qt::LeftButton);
    QTest::mouseClick(WidgetOf(anaklasis().Check2), Qt::LeftButton);
}

// Every opening draws the whole picture afresh, whatever an earlier one left ticked.
inline void OpenCompositeWithRaysAndParabolas() {
    QTest::mouseClick(WidgetOf(eisagogiki().katoptra), Qt::LeftButton);
    Prosegisisferas& composite = prosegisisferas();
    for (forms::CheckBox* box :
         {composite.Check1, composite.zeropoint[Prosegisisferas::kFirstMirrorBox]})
        if (box->Value() == 1)
            QTest::mouseClick(WidgetOf(box), Qt::LeftButton);
    composite.HScroll3->SetValue(9);
    composite.HScroll3->SetValue(10);
    QTest::mouseClick(WidgetOf(composite.zeropoint[Prosegisisferas::kFirstMirrorBox]),
                      Qt::LeftButton);
    QTest::mouseClick(WidgetOf(composite.Check1), Qt::LeftButton);
}

inline const std::vector<Picture>& Pictures() {
    static const std::vector<Picture> pictures{
        {"Curves", OpenCurvesWithStartValues,
         [] {
             return std::vector<forms::Form*>{&simianaklasis(), &parastasi(), &etiketa()};
         }},
        {"MirrorWithSchoolTheoryAndZoom", OpenSchoolTheoryWithTheBunch,
         [] {
             return std::vector<forms::Form*>{&anaklasis(), &tomes(), &parastasi(), &etiketa()};
         }},
        {"CompositeWithRaysAndParabolas", OpenCompositeWithRaysAndParabolas,
         [] { return std::vector<forms::Form*>{&prosegisisferas()}; }},
    };
    return pictures;
}
