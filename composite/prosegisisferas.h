#pragma once

#include "forms/announcer.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "geometry/composite_mirror.h"

#include <array>
#include <vector>

// The composite mirror: scroll bars for the INITIAL ANGLE, the angle of the first mirror and the
// largest number of mirrors, the side the chain grows on, the parabolas and the rays of single
// mirrors. Every change rebuilds the whole picture.
class Prosegisisferas : public forms::Form {
    FORMS_TR_FUNCTIONS(Prosegisisferas)

  public:
    // zeropoint(10) is "first mirror"; zeropoint(k) belongs to mirror k + 1.
    static constexpr int kFirstMirrorBox = 10;

    Prosegisisferas();
    void Load() override;
    forms::Text PictureCaption() const override;

    // Places the screen over the display, builds the chain of mirrors for the controls' values
    // and draws it with the rays and parabolas asked for over whatever the screen shows. When E
    // runs off towards infinity it says so and lowers the INITIAL ANGLE, whose Change rebuilds
    // the picture from inside this call; the build then starts over for the new angle. What it
    // builds is what the user hears in the screen's description, so nothing is announced.
    void Build();
    // The chain of the last build.
    const geometry::CompositeMirror& Chain() const { return chain_; }

    forms::ScrollBar* HScroll1;                 // initial angle
    forms::ScrollBar* HScroll2;                 // angle of the first mirror
    forms::ScrollBar* HScroll3;                 // maximum number of mirrors
    forms::Label* Label1;                       // the initial angle
    forms::Label* Label2;                       // the mirror angle
    forms::Label* Label3;                       // the maximum number of mirrors
    forms::CommandButton* Command1;             // "INTRODUCTION"
    forms::CommandButton* Command2;             // "END"
    forms::CommandButton* Command3;             // "EXPLANATIONS"
    forms::OptionButton* Option1;               // "Mirrors to the left"
    forms::OptionButton* Option2;               // "Mirrors to the right"
    forms::CheckBox* Check1;                    // "SHOW PARABOLAS"
    std::array<forms::CheckBox*, 11> zeropoint; // "first mirror" and the later mirrors' rays

    // In user units: just right of the column of mirror check boxes, level with its top. The
    // boxes keep their size in pixels while the drawing scales with the display.
    forms::Point2 BesideMirrorBoxes() const;

  private:
    void AddZeropoints();
    void AttachHandlers();
    void ShowInitialAngle();
    void ShowMirrorAngle(const forms::Text& caption);
    void ShowMaximumMirrors();
    // Answers whether the chain was built whole, rather than E running off.
    bool build();
    // After a change of a control: built anew, and how many mirrors were built said when that or
    // the number asked for changed.
    void Rebuild();
    forms::Text mirrorsBuilt() const;

    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void Option1_Click();
    void Option2_Click();
    void Check1_Click();
    void zeropoint_Click(int index);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void firstMirrorEnd_Drag(int end, forms::Point2 at);

    // The ends of the first mirror the mouse can take, in the order of draggableEnds.
    enum DraggedEnd { EndAtInitialAngle, EndAtSumOfAngles };
    std::vector<forms::Point2> draggableEnds() const;

    geometry::CompositeMirror chain_;
    forms::ResultAnnouncer heard_{*this};
};

Prosegisisferas& prosegisisferas();

// The chain of the composite mirror screen's last build.
const geometry::CompositeMirror& TheCompositeMirror();
