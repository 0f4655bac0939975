#pragma once

#include "composite/prosegisisferas.h"
#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "mirror/tomes.h"
#include "tests/support/start_values.h"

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
    QTest::mouseClick(anaklasis().Check1, Qt::LeftButton);
    QTest::mouseClick(anaklasis().Check2, Qt::LeftButton);
}

// Every opening draws the whole picture afresh, whatever an earlier one left ticked.
inline void OpenCompositeWithRaysAndParabolas() {
    QTest::mouseClick(eisagogiki().katoptra, Qt::LeftButton);
    Prosegisisferas& composite = prosegisisferas();
    for (QCheckBox* box : {composite.Check1, composite.zeropoint[Prosegisisferas::kFirstMirrorBox]})
        if (box->isChecked())
            QTest::mouseClick(box, Qt::LeftButton);
    composite.HScroll3->SetValue(9);
    composite.HScroll3->SetValue(10);
    QTest::mouseClick(composite.zeropoint[Prosegisisferas::kFirstMirrorBox], Qt::LeftButton);
    QTest::mouseClick(composite.Check1, Qt::LeftButton);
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
